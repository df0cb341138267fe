#pragma once
// Routines of subsystems still to be built, in their simplest form, so that
// the main program can call every settings owner at its place. At start-up
// each writes its initialisation note and nothing else; called from a menu it
// does nothing. Each routine leaves this file when its subsystem is built.
#include <string>

// Plot attributes; plot file opening and closing.
void splotattributes(int inter);
// No plot file can be opened yet: says so, and the file stays closed.
void plinit(std::string& fname, int imode);
// Reports that the plot file is closed.
void plend();

// Well data, data types, borehole parameters, log plot layout.
void wdtype(int& idtype, int intera);
void readwell2(int intera);
void swellparam(int intera);
void swellplot(int intera);

// Application menus and their settings.
void logplot2(int intera);
void wallplot2(int intera);
void sprojxyz(int& iproj, int inter);
void statplot(int intera);
void swellhst(int intera);

