#pragma once
// The file fixture with the well data set, the borehole parameters and the
// reader set-up all in their state before start-up, and no pauses after
// frames.
#include <string>

#include "columns/columns.h"
#include "support/file_fixture.h"
#include "support/transcript.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

class WellTest : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    clear_records();
    iocom.lpause = false;
  }
  void TearDown() override {
    units_close_all();
    clear_records();
    FileTest::TearDown();
  }
  static void clear_records() {
    welldat_clear();
    wellpara_reset();
    readwell_clear();
    readrealsetup_clear();
  }
  // The data types as the start-up leaves them: the table filled, NONE.
  void start_types() {
    int id = 0;
    wdtype(id, 5);
    clear_output();
  }
  // Sets a type silently and clears the console.
  void set_type(int id) {
    wdtype(id, 1);
    clear_output();
  }
  static std::string text(const std::string& s, std::size_t length) {
    std::string t = s.substr(0, length);
    t.resize(length, ' ');
    return t;
  }
};

// Texts of the frames, as every routine writes them.
inline const std::string kAtRule = " " + std::string(50, '@');
inline const std::string kAtDoubleRule = " @" + std::string(49, '=');
inline const std::string kStarRule = " " + std::string(50, '*');
inline const std::string kSlashRule = " " + std::string(50, '/');
inline const std::string kDashRule = " " + std::string(43, '-');
