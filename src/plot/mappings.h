#pragma once
// Setting the user-to-centimetre mapping of a subplot, and deriving the
// other mappings from it.
//
// The set-ups take an interaction code inter:
//   0 current subplot, the caller's values, with the dialogue
//   1 current subplot, the caller's values
//   2 current subplot, its stored set-up, with the dialogue
//   3 the stored set-up of the current subplot is handed back; nothing else
//   4 current subplot, the defaults, with the dialogue
//   5 current subplot, the defaults
//   6 every subplot in turn, the defaults, with the dialogue for each
//   7 every subplot in turn, the defaults
//   other: current subplot, the caller's values, with the dialogue when even.
// After a call the arguments hold what was stored (with 3, what was
// fetched). Each set-up derives the centimetre-to-user mapping of the
// subplot and, while the plot file is open, its user-to-device mapping; the
// current subplot is never changed.

// The mapping given as offset and matrix: xcm = xx xu + xy yu + xcm0,
// ycm = yx xu + yy yu + ycm0. Defaults: (10, 10) and the identity.
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter);
// The matrix applied about the user point (xu0, yu0), which lands on the
// paper at (xcm0, ycm0). Defaults: (10, 10), (0, 0) and the identity.
void sus2cm2(float& xcm0, float& ycm0, float& xu0, float& yu0, float& xx, float& xy, float& yx, float& yy,
             int inter);
// The user window [xumin, xumax] by [yumin, yumax] fitted into the paper
// box of xlcm by ylcm cm whose lower-left corner is (xcm0, ycm0); ixy 1
// makes both scales the smaller one. Defaults: (2, 2), 15 by 15,
// [-10, 10] by [-10, 10], equal scales. A window of zero width or height is
// refused with a warning and the subplot keeps its mapping.
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter);

// The centimetre-to-device mapping of a newly opened plot file: 28.35
// points per centimetre, no offset, in every subplot.
void scm2de();
// Derives the centimetre-to-user mapping of the current subplot as the
// inverse of its user-to-centimetre mapping. A matrix that cannot be
// inverted is reported as an unrecoverable error; if the user goes on, the
// previous centimetre-to-user mapping stays in force.
void scm2us();
// Derives the user-to-device mapping of the current subplot: the
// centimetre-to-device mapping after its user-to-centimetre mapping.
void sus2de();
