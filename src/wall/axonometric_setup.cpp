// The set-up of the axonometric projection: seven presets, the first of
// them free angles and reductions.
#include <cmath>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "math/math.h"
#include "wall/projection.h"
#include "wall/setup_support.h"

namespace {

const RoutineId kSaxono2{"saxono2             ", " 4.2", "2020-09-03"};

// The angles of Ox, Oy, Oz in degrees and their reductions.
struct Preset {
  float angle[3];
  float reduction[3];
};
// Presets 2 to 7; preset 1 keeps what was entered.
const Preset kPresets[6] = {
    {{45.0f, 180.0f, 90.0f}, {0.5f, 1.0f, 1.0f}},      // cavaliere fuite x
    {{0.0f, 45.0f, 90.0f}, {1.0f, 0.5f, 1.0f}},        // cavaliere fuite y
    {{30.0f, 150.0f, 90.0f}, {0.82f, 0.82f, 0.82f}},   // isometric
    {{30.0f, 165.0f, 90.0f}, {0.65f, 0.86f, 0.92f}},   // trimetric
    {{41.5f, 138.5f, 90.0f}, {0.94f, 0.94f, 0.47f}},   // dimetric
    {{15.0f, 165.0f, 90.0f}, {0.73f, 0.73f, 0.96f}}};  // dimetric upturned
constexpr int kIsometric = 4;

void line(const char* text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

void value_line(const char* text, float value) { write_fmt(iocom.iustdout, "(1x,5(a,1x,f7.2))", {text, value}); }

void preset_menu(int& preset) {
  const char* rule = "------------------------------------------";
  submenuhead(kSaxono2);
  for (const char* text : {rule, "AVAILABLE AXONOMETRIC PROJECTIONS:        ", rule,
                           "Axonometric general ....................1 ", "cavaliere fuite x ......................2 ",
                           "cavaliere fuite y ......................3 ", "isometric ..............................4 ",
                           "trimetric ..............................5 ", "dimetric ...............................6 ",
                           "dimetric upturned ......................7 "})
    line(text);
  menutail();
  int ierr;
  inintegvindef(preset, "projection number", preset, 1, 7, ierr);
}

// The free angles and reductions, until the user proceeds with 99.
void general_dialogue(FArray<float, 1, 3>& angles, FArray<float, 1, 3>& reductions) {
  const char* rule = "---------------------------------------";
  for (;;) {
    submenuhead(kSaxono2);
    line(rule);
    line("Current parameters (angles in degrees):");
    line(rule);
    value_line(" Ox angle.....................1", angles(1));
    value_line(" Oy angle.....................2", angles(2));
    value_line(" Oz angle.....................3", angles(3));
    value_line(" Ox reduction.................4", reductions(1));
    value_line(" Oy reduction.................5", reductions(2));
    value_line(" Oz reduction.................6", reductions(3));
    line(rule);
    line("PARAMETERS ARE OK, PROCEED...99");
    menutail();
    int choice, ierr;
    inintegvindef(choice, "your choice", 99, 1, 99, ierr);
    if (choice == 99) return;
    if (choice <= 3) {
      inrealdef(angles(choice), "angle in degrees", angles(choice), ierr);
    } else if (choice <= 6) {
      inrealdef(reductions(choice - 3), "reduction", reductions(choice - 3), ierr);
    }
  }
}

void use_preset(int preset, FArray<float, 1, 3>& angles, FArray<float, 1, 3>& reductions) {
  const Preset& p = kPresets[preset - 2];
  for (int k = 1; k <= 3; ++k) {
    angles(k) = p.angle[k - 1];
    reductions(k) = p.reduction[k - 1];
  }
}

}  // namespace

// Codes 4 and 5 start from the isometric preset, so that choosing the
// general preset after them shows its angles and reductions; a caller's
// preset outside 1..7 keeps the caller's values, as preset 1 does.
void saxono2(FArray<float, 1, 3>& angles, FArray<float, 1, 3>& reductions, int& preset, int inter) {
  inter = known_code(inter);
  if (inter == 2 || inter == 3) {
    preset = 1;
    angles = uaxon.AU;
    reductions = uaxon.REDU;
  } else if (initialising(inter)) {
    submenuhead(kSaxono2);
    line(" INITIALIZING AXONOMETRIC PROJECTION");
    line(" TO: isometric");
    preset = kIsometric;
    use_preset(preset, angles, reductions);
  }
  if (inter % 2 == 0) {
    preset_menu(preset);
    if (preset == 1) general_dialogue(angles, reductions);
  }
  if (preset >= 2 && preset <= 7) use_preset(preset, angles, reductions);
  uaxon.AU = angles;
  uaxon.REDU = reductions;
  deg2rad(axon.A.data(), angles.data(), 3);
  for (int k = 1; k <= 3; ++k) {
    axon.COSA(k) = std::cos(axon.A(k)) * reductions(k);
    axon.SINA(k) = std::sin(axon.A(k)) * reductions(k);
  }
}
