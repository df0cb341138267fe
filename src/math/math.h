#pragma once
// The mathematics library: angle constants and conversions, coordinate
// changes, circles and arcs, small matrices, modulo reduction, the rank
// index and the least-squares line. Everything computes in single
// precision, in the order of operations written below each routine, so
// that printed results match to the last digit.
//
// Arrays are plain pointers with a count n; index i of the descriptions
// runs from 1 to n and is element i - 1 of the pointer. Matrices are stored
// column by column: element (i, j) of an n-row matrix is at i + (j - 1) n.
// Where a routine says so, an output array may be the same array as an
// input array; callers convert data columns in place.

// --- Angle constants and conversions ----------------------------------------

// The angle constants, filled once at start-up by trigoset, in this order.
struct Anglerad {
  float pio4 = 0.0f;      // pi/4
  float pio3 = 0.0f;      // pi/3
  float pio2 = 0.0f;      // pi/2
  float pi3o4 = 0.0f;     // 3 pi/4
  float pi = 0.0f;        // pi
  float pi3o2 = 0.0f;     // 3 pi/2
  float twopi = 0.0f;     // 2 pi
  float degtorad = 0.0f;  // pi/180, degrees to radians
  float radtodeg = 0.0f;  // 180/pi, radians to degrees
};

extern Anglerad anglerad;

// Back to the unset record of a process that has not started yet.
void anglerad_clear();
// Fills the angle constants and announces it in a menu head.
void trigoset();
// Degrees to radians: x times pi/180.
float rad(float x);
// Radians to degrees: x times 180/pi.
float deg(float x);
// y = x degrees in radians.
void deg2rad1(float& y, float x);
// y(i) = x(i) degrees in radians; y may be x.
void deg2rad(float* y, const float* x, int n);
// y(i) = x(i) radians in degrees; y may be x.
void rad2deg(float* y, const float* x, int n);

// --- Coordinate changes, circles and arcs (angles in radians) ---------------

// Polar (r, t) to Cartesian (x, y); x may be r or t, y may be r or t.
void rt2xy(float* x, float* y, const float* r, const float* t, int n);
// Cartesian (x, y) to polar (r, t), t in (-pi, pi]; the origin gives r = 0,
// t = pi/2. r and t may be the input arrays.
void xy2rt(float* r, float* t, const float* x, const float* y, int n);
// The polar angle alone, as xy2rt gives it; t may be x or y.
void xy2t(float* t, const float* x, const float* y, int n);
// n points of the circle of radius r about (xc, yc), counter-clockwise from
// angle 0, the last repeating the first; n = 1 gives the point at angle 0.
void circle(float* x, float* y, int n, float xc, float yc, float r);
// n points of the arc of radius r about (xc, yc) from angle t1 to angle t2
// (clockwise when t2 < t1); n = 1 gives the point at t1.
void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float t1, float t2);

// --- Small matrices (column by column) ---------------------------------------

// Determinant of the 2 by 2 matrix a.
void m22determt(float& det, const float* a);
// A = the inverse of the 2 by 2 matrix B; A may be B. A singular B
// (determinant exactly 0) is reported as an unrecoverable error; when the
// user chooses to go on, A is not written (an in-place call leaves the
// matrix as it was) and never receives infinities.
void m22invert(float* A, const float* B);
// VN = ANP VP for an n by p matrix; VN may be VP.
void mnpxvp(float* VN, const float* ANP, const float* VP, int n, int p);
// ANQ = BNP CPQ for n by p and p by q matrices; ANQ may be BNP or CPQ.
void mnpxmpq(float* ANQ, const float* BNP, const float* CPQ, int n, int p, int q);

// --- Modulo reduction, rank index, least squares ----------------------------

// y(i) = x(i) modulo p in (-p/2, p/2]; p > 0; y may be x.
void moducr(float* y, const float* x, float p, int n);
// y(i) = x(i) modulo p in [x0, x0 + p); p > 0; y may be x.
void modulro(float* y, const float* x, float p, float x0, int n);
// ind receives the permutation that sorts x ascending:
// x(ind(1)) <= ... <= x(ind(n)), ind holding 1-based positions; x is not
// changed. Stops the run when its 40-entry stack of pending segments is full.
void ranind(int n, const float* x, int* ind);
// The least-squares line y = a1 x + b1 through n points. Without spread in
// x it warns and returns a1 = 1e10, b1 = 0.
void lstsq1(float& a1, float& b1, const float* x, const float* y, int n);
