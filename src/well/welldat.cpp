/*
 * Defines the one process-wide well data set and returns it to its blank state.
 */
#include "well/welldat.h"

Welldat welldat;

void welldat_clear() {
  // Built once; its member initialisers give zero numbers and texts blank at their width.
  static const Welldat blank;
  welldat = blank;
}
