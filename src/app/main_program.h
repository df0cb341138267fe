#pragma once
// The main program: sets up the console, registers the program, shows the
// start banner, has every settings owner set its defaults, runs the main
// menu until the user quits and writes the end trailer. A routine that ends
// the run early throws RunStop (console/stop.h).
void vorandel_main();
