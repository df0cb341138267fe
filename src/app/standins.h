#pragma once
// Routines of subsystems still to be built, in their simplest form, so that
// the main program can call every settings owner at its place. At start-up
// each writes its initialisation note and nothing else; called from a menu it
// does nothing. Each routine leaves this file when its subsystem is built.

// Application menus and their settings.
void statplot(int intera);

