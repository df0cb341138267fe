#include "console/stop.h"

void stop_run() { throw RunStop{EXIT_STOPPED, false}; }

void keyboard_input_ended() { throw RunStop{EXIT_INPUT_ENDED, true}; }
