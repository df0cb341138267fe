#pragma once
// The main program: sets up the console, registers the program, shows the
// start banner, has every settings owner set its defaults, runs the main
// menu until the user quits and writes the end trailer. A routine that ends
// the run early throws RunStop (console/stop.h).
void vorandel_main();

struct RunStop;
// Ends a run that a routine stopped early: whatever the stop, an open plot
// file is closed with its trailer; a stop that ends as FAST QUIT also
// writes the end trailer. Returns the exit status of the stop.
int end_stopped_run(const RunStop& stop);
