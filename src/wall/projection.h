#pragma once
// The projections of three-dimensional points (X, Y, Z) onto the user
// coordinates (x, y) of the current subplot: axonometric (each space axis
// drawn along a screen direction, shortened by its reduction), natural
// perspective (a central projection from a view point) and orthogonal
// (one coordinate dropped). Seven records hold the projection in force and
// the parameters of each; the set-up dialogues are their only writers and
// keep each derived record the image of its user record. The wall plot
// projects every point it draws through projxyzn.
//
// Arrays are plain pointers with a count n, element i - 1 belonging to
// point i; output arrays must be distinct from the input arrays. n < 1
// projects nothing.
#include "console/farray.h"

// --- Records ---------------------------------------------------------------------

// The projection in force: 1 axonometric, 2 natural perspective, 3 orthogonal.
struct Projcatype {
  int type = 0;
};
// Axonometric coefficients: A(k) the screen angle of the image of axis k
// (1 Ox, 2 Oy, 3 Oz) in radians, COSA(k) and SINA(k) its reduction times
// the cosine and the sine of that angle.
struct Axon {
  FArray<float, 1, 3> A{};
  FArray<float, 1, 3> COSA{};
  FArray<float, 1, 3> SINA{};
};
// Axonometric user parameters: screen angles in degrees, reductions.
struct Uaxon {
  FArray<float, 1, 3> AU{};
  FArray<float, 1, 3> REDU{};
};
// Natural perspective: OPE the point where the view axis pierces the 1:1
// scale plane, EP the rotation of the view (rows: screen x, screen y, view
// direction), stored column by column.
struct Nape {
  FArray<float, 1, 3> OPE{};
  FArray2<float, 3, 3> EP{};
};
// Natural perspective: the distance from the view point to the 1:1 scale plane.
struct Nppf {
  float d = 0.0f;
};
// Natural perspective user parameters: view azimuth and altitude in
// degrees, the distance to the 1:1 scale plane and the view point UOEPE.
struct Unape {
  float azimuth = 0.0f;
  float altitude = 0.0f;
  float distance = 0.0f;
  FArray<float, 1, 3> UOEPE{};
};
// Orthogonal projection: the direction dropped, 1 along x (into y,z), 2
// along y (into x,z), 3 along z (into x,y).
struct Orthocom {
  int direction = 0;
};

extern Projcatype projcatype;
extern Axon axon;
extern Uaxon uaxon;
extern Nape nape;
extern Nppf nppf;
extern Unape unape;
extern Orthocom orthocom;

// Back to the all-zero records of a process that has not started yet.
void projection_records_clear();

// --- Projections -------------------------------------------------------------------

// The n points through the projection in force. A type outside 1..3 is
// reported and the user chooses the projection again before the points
// are projected.
void projxyzn(float* x, float* y, const float* X, const float* Y, const float* Z, int n);
// x = sum of COSA(k) times coordinate k, y = the same with SINA.
void axonon(float* x, float* y, const float* X, const float* Y, const float* Z, int n);
// The central projection: a point on the 1:1 scale plane keeps its size,
// nearer points grow, farther points shrink. A point at or behind the view
// point has no image: it gets not-a-number, which breaks a line drawn
// through it instead of drawing it mirrored.
void natpern(float* x, float* y, const float* X, const float* Y, const float* Z, int n);
// (Y, Z), (X, Z) or (X, Y) by the direction dropped.
void orthoprojn(float* x, float* y, const float* X, const float* Y, const float* Z, int n);
// The rotation matrix of the view for azimuth ang[0] and altitude ang[1]
// (radians), column by column into M[0..8].
void epll132(float* M, const float* ang);

// --- Set-up dialogues --------------------------------------------------------------
// Interaction codes: 0 and 1 start from the caller's values, 2 and 3 from
// the records, 4 and 5 from the defaults with an initialisation note; 0, 2
// and 4 show the dialogue; every code ends by storing into the records.
// Other codes act as 3.

// Chooses the projection (type returned in iproj) and runs the set-up of
// the chosen one (with 2 or 3); 4 and 5 set type 1 and initialise all
// three set-ups. A caller's type outside 1..3 (codes 0 and 1) is reported,
// reset to 1 and the menu shown.
void sprojxyz(int& iproj, int inter);
// The axonometric projection: one of seven presets (1 general: the angles
// in degrees and the reductions as entered; 4 isometric is the default).
void saxono2(FArray<float, 1, 3>& angles, FArray<float, 1, 3>& reductions, int& preset, int inter);
// The natural perspective: view direction (degrees), view point and the
// distance to the 1:1 scale plane, which must be positive.
void snatper(float& azimuth, float& altitude, FArray<float, 1, 3>& eye, float& distance, int inter);
// The orthogonal projection: the direction dropped, 1..3 (default 3).
void sorthoproj(int& direction, int inter);
