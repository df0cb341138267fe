/*
 * Range checks for an int and a float share one template: it decodes gravity into a report level
 * and a reset flag, passes a value inside [vmin, vmax] silently, and otherwise writes a frame
 * naming the caller, the label, the value and the bounds on the error output unit. The layout of
 * each kind only changes the routine shown and the edit descriptors of the numbers.
 */
#include "console/interval_checks.h"

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/severity.h"
#include "console/textlen.h"

namespace {

const RoutineId kCinvin3{"cinvin3    ", " 5.0", "2024-02-13"};
const RoutineId kCrevin3{"crevin3    ", " 4.0", "2024-02-13"};

// How a check lays out its numbers: the gravity and the values.
struct CheckLayout {
  RoutineId id;
  std::string gravity_edit;
  std::string value_edit;
};

const CheckLayout kIntegerLayout{kCinvin3, "i8", "i8"};
const CheckLayout kRealLayout{kCrevin3, "i3", "g14.4"};

template <typename T>
void check_interval(T& v, T vmin, T vmax, const std::string& name, const std::string& subname, int gravity,
                    int& ierr, const CheckLayout& layout) {
  int out = iocom.iuerrout;
  const std::string& g = layout.gravity_edit;
  const std::string& x = layout.value_edit;
  // gravity 12 gives level 2 with reset, while gravity 2 gives level 2 without it.
  int level = gravity % 10;
  bool reset = gravity >= 10 && gravity <= 14;
  bool known = (gravity >= 0 && gravity <= 4) || reset;
  if (!known) {
    warninghead(layout.id);
    write_fmt(out, "(1x,a,1x," + g + ",1x,a)", {"gravity =", gravity, "not in [0,4]U[10,14]"});
    write_fmt(out, "(1x,a)", {"==> Do as if gravity = 3"});
    warningtail00();
    level = 3;
  }
  // An unknown gravity is reported even when the value lies inside.
  ierr = 0;
  if (vmin <= v && v <= vmax) return;
  // An unknown gravity acts as 3, so its report is always an error frame.
  bool warning = known && level == 0;
  if (warning) warninghead(layout.id);
  else errorhead(layout.id);
  std::string label = trimmed(name) + " =";
  write_fmt(out, "(1x,a,1x,a)", {"Problem in subroutine:", trimmed(subname)});
  write_fmt(out, "(1x,a,1x," + g + ")", {"Gravity level [0-4]U[10,14] =", gravity});
  write_fmt(out, "(1x,a,1x," + x + ",1x,a,1x," + x + ",1x,a,1x," + x + ",1x,a)",
            {label, v, "outside [", vmin, ",", vmax, "]"});
  const std::string side = "(1x,a,1x," + x + ",1x,a,1x," + x + ")";
  // A NaN fails both bounds and is reported on the upper side, with ierr 2.
  if (v < vmin) {
    write_fmt(out, side, {label, v, "<", vmin});
    if (reset) v = vmin;
    ierr = 1;
  } else {
    write_fmt(out, side, {label, v, ">", vmax});
    if (reset) v = vmax;
    ierr = 2;
  }
  write_fmt(out, "(1x,a,1x," + x + ")", {(reset ? "==> RESET " : "==> UNALTERED ") + label, v});
  if (level <= 1) {
    if (warning) warningtail00();
    else errortail00();
    return;
  }
  // Levels 2 to 4 close with errortailstop severity 0 to 2: gravity 14 gives level 4 and severity
  // 2.
  errortailstop(level - 2);
}

}  // namespace

void cinvin3(int& v, int vmin, int vmax, const std::string& name, const std::string& subname, int gravity,
             int& ierr) {
  check_interval(v, vmin, vmax, name, subname, gravity, ierr, kIntegerLayout);
}

void crevin3(float& v, float vmin, float vmax, const std::string& name, const std::string& subname, int gravity,
             int& ierr) {
  check_interval(v, vmin, vmax, name, subname, gravity, ierr, kRealLayout);
}
