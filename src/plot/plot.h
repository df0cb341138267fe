#pragma once
// The plot library: subplots and their coordinate mappings, the mapping
// set-ups with their dialogues, and the conversions between user units,
// centimetres and device units.
#include "plot/conversions.h"
#include "plot/mapping_dialogues.h"
#include "plot/mappings.h"
#include "plot/plot_state.h"
