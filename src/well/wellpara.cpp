/*
 * Defines the one process-wide borehole parameter record and restores its defaults.
 */
#include "well/wellpara.h"

Wellpara wellpara;

// Wellpara{} takes each member's initialiser, so every parameter gets its default again.
void wellpara_reset() { wellpara = Wellpara{}; }
