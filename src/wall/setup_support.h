#pragma once
// What the set-up dialogues of the wall plot and its projections share.
#include <string>

#include "console/frames.h"

// Interaction codes outside 0..5 change nothing: they act as 3.
inline int known_code(int inter) { return inter >= 0 && inter <= 5 ? inter : 3; }
// Codes 4 and 5 start from the defaults, with an initialisation note.
inline bool initialising(int inter) { return inter == 4 || inter == 5; }

// Tells the user, in a warning frame of routine id, that the answer (what,
// then its value as shown, without blanks around it) must be positive and
// is not taken: the stored value stays.
void refuse_not_positive(const RoutineId& id, const std::string& what, const std::string& value);
