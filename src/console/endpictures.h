#pragma once
// The end pictures: each writes one fixed text picture on the standard
// output unit, between two blank lines. The end trailer closes every run
// with one of them; sorryface also marks the fatal stops.
void carmag33();
void endfun1();
void graben();
void happyface();
void horst();
void sator();
void sorryface();
void tetrakis();
void tetratemple1();
void tetratemple2();
