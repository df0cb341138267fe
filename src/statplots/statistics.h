#pragma once
// The statistics of a series of values that the statistics menu prints for
// AzCmax: the linear statistics ("STANDARD STATISTICS:") and the circular
// statistics folded modulo 360/K ("CIRCULAR STATISTICS [360/K]"). Each
// report is headed by the run stamp without its command line.
//
// Arrays are plain pointers with a count n; position k of the descriptions
// runs from 1 to n and is element k - 1 of the pointer. An even inter
// (0 and negative even values included) writes the report on iunit, an odd
// one computes silently; warning and error frames appear in any case, their
// message lines on the standard output unit whatever iunit is.

// Number of data, minimum, quartiles Q1 and Q3 (the hinges: the medians of
// the lower and the upper half, both halves holding the median when n is
// odd), median, maximum, average, range, variance and standard deviation
// of VX(1..n), in single precision, the sums taken in index order. IXWK
// receives the rank index: VX(IXWK(1)) <= ... <= VX(IXWK(n)); VX is not
// changed. n < 1 gives only the "NO DATA:" error frame and leaves IXWK as
// it was; n = 1 warns and reports no spread.
void stat1d0(int* IXWK, const float* VX, int n, int iunit, int inter);

// Circular statistics of the angles VX(1..n), in radians, multiplied by K
// (K = 2 for axes such as AzCmax, known modulo 180 degrees): the mean
// cosine and sine, the mean resultant length R, the circular variance
// 1 - R, the mean angle and the circular standard deviation sqrt(-2 ln R),
// then for K > 1 the same carried back to the 360/K circle. n is checked
// before K: n < 1 or K < 1 gives only an error frame. R = 0 has no mean
// direction: the report says so and shows the conventional values.
void statcirc360k(const float* VX, int n, int K, int iunit, int inter);
