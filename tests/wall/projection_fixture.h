#pragma once
// The console fixture with the angle constants set and the projection
// records as start-up leaves them (sprojxyz with 5), its notes cleared.
#include <string>
#include <vector>

#include "math/math.h"
#include "support/console_fixture.h"
#include "support/transcript.h"
#include "wall/projection.h"

template <class Base>
class ProjectionRecordTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    iocom.lpause = false;
    trigoset();
    projection_records_clear();
    int iproj = 0;
    sprojxyz(iproj, 5);
    this->clear_output();
  }
  void TearDown() override {
    projection_records_clear();
    anglerad_clear();
    Base::TearDown();
  }
  // Projects one point through the projection in force.
  static std::pair<float, float> project(float X, float Y, float Z) {
    float x = 0.0f, y = 0.0f;
    projxyzn(&x, &y, &X, &Y, &Z, 1);
    return {x, y};
  }
};

using ProjectionTest = ProjectionRecordTest<ConsoleTest>;

// The heading line of the menu frame of a projection routine (20-character name).
inline std::string projection_menu_line(const std::string& name, const std::string& version_field,
                                        const std::string& date) {
  std::string field = name + std::string(20 - name.size(), ' ');
  return submenu_line(field, version_field, date);
}
