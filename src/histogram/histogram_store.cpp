/*
 * The shared store: labels start blank, clearing rebuilds it, in-use means 1..NBHST0.
 */
#include "histogram/histogram.h"

Blkhst8 blkhst8;

Blkhst8::Blkhst8() { LABELHST0.fill(std::string(HSTLABLEN, ' ')); }

void blkhst8_clear() { blkhst8 = Blkhst8{}; }

bool hst_in_use(int nb) { return nb >= 1 && nb <= blkhst8.NBHST0; }
