#include "well/log_layout.h"

Wellplot wellplot;

void wellplot_clear() { wellplot = Wellplot{}; }
