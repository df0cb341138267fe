#pragma once
// Message frames: an error frame framed with "*" and a warning frame framed
// with "/", both on the error output unit, and a menu frame framed with "@"
// on the standard output unit. A frame is its head, the caller's own lines,
// then its tail.
#include <string>

// The identity a routine shows in its frames: name, version, date, each
// with the length the routine declares (trailing blanks count).
struct RoutineId {
  std::string name;
  std::string version;
  std::string date;
};

void errorhead(const std::string& name, const std::string& version, const std::string& date);
void warninghead(const std::string& name, const std::string& version, const std::string& date);
// Pause (when lpause is set), then the closing rule of "*".
void errortail00();
// Pause (when lpause is set), then the closing rule of "/".
void warningtail00();
void mainmenuhead(const std::string& name, const std::string& version, const std::string& date);
void submenuhead(const std::string& name, const std::string& version, const std::string& date);
void menutail();

inline void errorhead(const RoutineId& id) { errorhead(id.name, id.version, id.date); }
inline void warninghead(const RoutineId& id) { warninghead(id.name, id.version, id.date); }
inline void submenuhead(const RoutineId& id) { submenuhead(id.name, id.version, id.date); }

// The pause of the error and warning tails: the pause line, then one line
// read at the keyboard (the error input unit). The end of keyboard input
// counts as Return.
void frame_pause();
