// The set-up of the natural perspective: view direction, view point and
// the distance from the view point to the plane drawn at scale 1:1.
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

// Sets up the natural perspective according to the interaction code. Codes 2 and 3 reload the
// values stored in unape, initialising codes reset them to defaults, and even codes open the menu
// dialogue. snatper then stores the result back in unape and derives the projection state: the
// scale distance in nppf, nape.EP from the two angles in radians, and nape.OPE, which lies the
// given distance from the eye along row 3 of EP.
const RoutineId kSnatper{"snatper             ", " 3.3", "2020-09-03"};

void line(const char* text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

void value_line(const char* text, float value) { write_fmt(iocom.iustdout, "(1x,5(a,1x,f7.2))", {text, value}); }

// The distance from the view point to the origin.
float eye_distance(const FArray<float, 1, 3>& eye) {
  // With the default eye (-10, -10, 10) this gives the square root of 300, about 17.32, which is
  // also the default distance.
  return std::sqrt(eye(3) * eye(3) + eye(2) * eye(2) + eye(1) * eye(1));
}

// A distance of zero or less would put the scale plane at or behind the
// eye, where the projection has no image; it is refused.
void set_distance(float& distance, float answer) {
  // isfinite also refuses infinities and NaN; a refused answer leaves the old distance in place.
  if (answer > 0.0f && std::isfinite(answer)) {
    distance = answer;
    return;
  }
  refuse_not_positive(kSnatper, "distance to 1:1 scale plane =", fmt_g(answer, 12, 5));
}

void show_parameters(float azimuth, float altitude, const FArray<float, 1, 3>& eye, float distance) {
  const char* rule = "---------------------------------------";
  submenuhead(kSnatper);
  line(rule);
  line("Current parameters (angles in degrees):");
  line(rule);
  line("View direction angles (in degrees):");
  value_line(" azimuth......................1", azimuth);
  value_line(" altitude.....................2", altitude);
  line("View point cartesian coordinates in E:");
  value_line(" X............................3", eye(1));
  value_line(" Y............................4", eye(2));
  value_line(" Z............................5", eye(3));
  line("Distance to 1:1 scale plane:");
  value_line(" Distance.....................6", distance);
  value_line(" Set scale 1:1 at Oe..........7", distance);
  line(rule);
  line("PARAMETERS ARE OK, PROCEED...99");
  menutail();
}

// The dialogue, until the user proceeds with 99.
void dialogue(float& azimuth, float& altitude, FArray<float, 1, 3>& eye, float& distance) {
  for (;;) {
    show_parameters(azimuth, altitude, eye, distance);
    int choice, ierr;
    // Choices other than 1 to 7 and 99 fall to default and redraw the menu with nothing changed.
    inintegvindef(choice, "your choice", 99, 1, 99, ierr);
    float answer;
    switch (choice) {
      case 1: inrealdef(azimuth, "azimuth in degrees", azimuth, ierr); break;
      case 2: inrealdef(altitude, "altitude in degrees", altitude, ierr); break;
      case 3:
      case 4:
      case 5: inrealdef(eye(choice - 2), "cartesian coordinate in E", eye(choice - 2), ierr); break;
      case 6:
        inrealdef(answer, "distance to 1:1 scale plane", distance, ierr);
        set_distance(distance, answer);
        break;
      // Choice 7 puts the 1:1 plane through the origin Oe: the distance becomes the eye's distance
      // to the origin, checked like a typed value, so an eye at the origin is refused.
      case 7: set_distance(distance, eye_distance(eye)); break;
      case 99: return;
      default: break;
    }
  }
}

}  // namespace

void snatper(float& azimuth, float& altitude, FArray<float, 1, 3>& eye, float& distance, int inter) {
  inter = known_code(inter);
  // The restored values are the ones that an earlier call stored at the end of snatper.
  if (inter == 2 || inter == 3) {
    azimuth = unape.azimuth;
    altitude = unape.altitude;
    distance = unape.distance;
    eye = unape.UOEPE;
  } else if (initialising(inter)) {
    submenuhead(kSnatper);
    line(" INITIALIZING NATURAL PERSPECTIVE");
    azimuth = -45.0f;
    altitude = -45.0f;
    eye = FArray<float, 1, 3>{{-10.0f, -10.0f, 10.0f}};
    distance = eye_distance(eye);
  }
  // Odd codes skip the dialogue and keep the values set above.
  if (inter % 2 == 0) dialogue(azimuth, altitude, eye, distance);
  unape.azimuth = azimuth;
  unape.altitude = altitude;
  unape.distance = distance;
  unape.UOEPE = eye;
  nppf.d = distance;
  float ang[2];
  deg2rad1(ang[0], azimuth);
  deg2rad1(ang[1], altitude);
  epll132(nape.EP.at(1, 1), ang);
  for (int k = 1; k <= 3; ++k) nape.OPE(k) = eye(k) + distance * nape.EP(3, k);
}
