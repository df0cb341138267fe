#pragma once
// Points and lengths from one coordinate system to another, in the current
// subplot. Each point converter converts n points (none when n is below 1)
// and writes exactly the first n elements of its outputs; an output array
// may be the matching input array (conversion in place).

// Centimetres on the page to device units.
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n);
// User units to centimetres.
void us2cm(float* xcm, float* ycm, const float* xu, const float* yu, int n);
// Centimetres to user units.
void cm2us(float* xu, float* yu, const float* xcm, const float* ycm, int n);
// User units to device units.
void us2de(float* xde, float* yde, const float* xu, const float* yu, int n);
// A length on the paper in centimetres as a length in device units; the
// same in every subplot.
void lengthcm2de(float& wdev, float wcm);
