#pragma once
// The console's descriptors 0, 1 and 2, which a launcher may have closed
// before starting the program.

// Holds each of the descriptors 0, 1 and 2 that is closed with the reading
// end of a pipe that nobody writes, before the program opens any file of
// its own: no pipe or file of the run can then take their numbers. A
// closed console input reads as its end at once, and a closed console
// output still cannot be written, as with the descriptors closed.
void hold_standard_descriptors();
