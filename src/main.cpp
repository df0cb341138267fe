#include "console/units.h"

int main() {
  units_reset();
  return 0;
}
