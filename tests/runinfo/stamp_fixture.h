#pragma once
// A run record as the stamps find it after start-up: the main program
// registered, a known user, host, system and processor. It sits on top of
// the console fixture for stamps in files, of a drawing or plot file
// fixture for stamps on plots.
#include "runinfo/runinfo.h"
#include "support/console_fixture.h"

template <class Base>
class StampRecordTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    runinfo_clear();
    Runinfo3com& r = runinfo3com;
    r.ROUTLEVEL = 1;
    r.USERINFO = "jdoe      ";
    r.HOSTINFO = "borehole-lab" + std::string(23, ' ');
    r.OSINFO = "debian_12    ";
    r.HARDWINFO = "Core i7-8700B CPU @ 3.20GHz   ";
    register_at(1, "vorandel   ", "12.3", "2024-09-14");
  }
  void TearDown() override {
    runinfo_clear();
    Base::TearDown();
  }
  // Registers a routine identity at a level, as held in the record.
  static void register_at(int level, const std::string& name, const std::string& vers, const std::string& date) {
    runinfo3com.ROUTNAME(level) = name;
    runinfo3com.ROUTVERS(level) = vers;
    runinfo3com.ROUTDATE(level) = date;
  }
  // The three routines of a depth-log test plot at levels 1 to 3.
  static void three_levels() {
    register_at(2, "logplot2   ", "23.0", "2020-11-08");
    register_at(3, "log_azcm_ts", " 4.3", "2020-01-01");
    runinfo3com.ROUTLEVEL = 3;
  }
};

using StampTest = StampRecordTest<ConsoleTest>;
