#pragma once
// The run-information record: which routines are active, which command is
// being carried out, which items the run stamps show, and the facts taken
// once at start-up (user, host, system, processor, start date and time,
// clock count and processor time). The start banner, the end trailer and the
// run stamps read it.
#include <string>

#include "console/farray.h"

struct Runinfo3com {
  int ROUTLEVEL = 0;    // 1 in the main program, one more per registered routine entered
  int CMNDNB = 0;       // command being carried out; the last one recorded
  int RUNINFOCODE = 0;  // 0 all items; 1 no command; 2 no user and host; 3 neither
  int CLOCK0 = 0;       // system clock count at start-up
  float CPUTIME0 = 0.0f;                 // processor time at start-up, seconds
  FArray<std::string, 1, 3> ROUTNAME{};  // 11 characters each
  FArray<std::string, 1, 3> ROUTVERS{};  // 4 characters each
  FArray<std::string, 1, 3> ROUTDATE{};  // 10 characters each
  std::string OSINFO;     // 13 characters
  std::string HARDWINFO;  // 30 characters
  std::string HOSTINFO;   // 35 characters
  std::string USERINFO;   // 10 characters
  std::string DATE0;      // 10 characters, year-month-day
  std::string TIME0;      // 8 characters, hh:mm:ss
};

extern Runinfo3com runinfo3com;

// Back to the state before start-up: numbers 0, every text blank at its width.
void runinfo_clear();

// Registers the main program at routine level 1 and records the start of the
// run: user, host, system, processor, date and time, processor time, clock.
void smaininfo2(const std::string& name, const std::string& vers, const std::string& date);
// Enters one routine level and registers the caller's identity (levels 1 to 3).
void ssubinfo2(const std::string& name, const std::string& vers, const std::string& date);
// Leaves one routine level; the identity names the caller in the error frame.
void ssubexitinfo(const std::string& name, const std::string& vers, const std::string& date);
// Records the number of the command being carried out.
void scmndinfo(int cmd);
// The run info code 0..3 that selects the items of the run stamps, by the
// interaction code: 0 check and ask, 1 check and store, 2 ask from the
// stored code, 3 return the stored code, 4 ask from 0, 5 store 0 with a note.
void swpinfo(int& code, int inter);
