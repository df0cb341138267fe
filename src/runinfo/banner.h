#pragma once
// The start banner and the end trailer: two boxes drawn with "@" on the
// standard output unit that open and close every run.

// The start banner: the main program's identity, the start date and time,
// user and host (while the run info code is 0 or 1), system and processor;
// then waits for one line at the standard input unit.
void progheadzk2();
// The end trailer: the main program's name and version, start and end date
// and time, elapsed and processor time, and one end picture.
void progtail2();

// The trailer's clock lines for a clock count now and at start, with the
// clock's rate and maximum count: the elapsed time and the wrap period, or
// a note that the system has no clock.
void trailer_clock_lines(int count, int clock0, int rate, int countmax);
// The trailer's processor time line for the seconds used.
void trailer_cpu_line(float seconds);
// The end picture chosen by the last digit of the end time.
using EndPicture = void (*)();
EndPicture end_picture(char last_digit);
