#pragma once
// The user's control of the three output levels (1 minimum, 2 more, 3
// maximum output), the flags LWITO(1..3) of the console record. Each flag
// is independent of the others.

// The "STANDARD OUTPUT CONTROLS" menu: lists the three flags and lets the
// user switch one, until 99. inter is not used.
void moutputn(int inter);
// Shows and switches the flag of one level (1 to 3). inter 2 and 3 start
// from the stored flag, other values from lenabled; even values open the
// dialogue, odd ones do not; the flag is then set to lenabled. A level
// outside 1 to 3 is reported and nothing changes.
void moutput1(bool& lenabled, int level, int inter);
