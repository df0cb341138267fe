#pragma once
// The dialogues of the mapping set-ups: each shows (at output level 2) a
// picture of its mapping with the current values, asks whether to alter
// them and, on yes, asks every value with the current one as default. The
// variables are changed in place; nothing is checked or stored.

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm2(float& xcm0, float& ycm0, float& xu0, float& yu0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy);
