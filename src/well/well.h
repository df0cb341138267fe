#pragma once
// The borehole data and its settings: the well data types, reading a well
// data file into the well data set (well/welldat.h), picking points by key,
// and the borehole parameters (well/wellpara.h).
//
// Interaction codes `intera` of the settings routines: 4 and 5 initialise
// (5 silently), other even values open the routine's menu, odd values work
// silently. Each routine below says what it does with its own codes.
#include <string>

// --- Data types --------------------------------------------------------------

// Sets the data type of the well data set and gives back, in idtype, the
// identifier then in force.
//   0, 1: the type idtype (0 after a dialogue, 1 silently);
//   2: the type chosen in a dialogue that starts from the current one;
//   3: the current type again (NONE is applied again, another type stays);
//   4, 5: fill the type table and set NONE (4 then lets the user choose);
//   10, 11: extend the current type with AzCmax to idtype (100 to 110, 200
//           to 210; 10 after a dialogue); any other pair is refused;
//   any other code is refused and changes nothing.
// An identifier that is not in the table is reported and taken as NONE.
// Changing the type drops the data lines and the titles; setting the type
// in force again keeps them.
void wdtype(int& idtype, int intera);

// What the data type in force holds, by its identifier; commands decide
// from it what they can do.
struct WellTypeFlags {
  bool usable = false;    // a known type: 100, 110, 200, 210, 300
  bool calipers = false;  // C1 and C2: 100, 110, 200, 210
  bool azcmax = false;    // AzCmax: 110, 210
  bool rb = false;        // RB, DEVI and HAZI: 200, 210
};
WellTypeFlags well_type_flags();

// --- Well data input ---------------------------------------------------------

// The header layout of the well data file that the reader's dialogue
// starts from, kept from one read to the next.
struct ReadwellMemory {
  int ndisp = 0;    // header lines shown
  int iskip = 0;    // header lines without data
  int ititle = 0;   // line of the title, 0 = none
  int iheader = 0;  // line of the column names, 0 = none
};
extern ReadwellMemory readwell_memory;
// Back to the state before start-up.
void readwell_clear();

// The well data input (main-menu command 100): the user chooses the data
// type and reads a well data file of that type through the column reader;
// the lines read, the file's base name and its title replace the loaded
// data. A read that does not happen resets the data set to NONE. Codes 4
// and 5 only set the header layout to the standard one (title on line 1,
// names on line 2, data from line 3); any other code runs the menu.
void readwell2(int intera);

// --- The larger caliper -------------------------------------------------------

// The columns one pass over the data lines fills; 0 leaves a column out.
struct CmaxColumns {
  int icmax = 0;    // code column of IWD1: the caliper holding Cmax, 1 or 2
  int jazcmax = 0;  // data column of AzCmax, P1Az of the Cmax caliper
  int jrbcmax = 0;  // data column of RBCmax, RB of the Cmax caliper
  int jdc = 0;      // data column of abs(C1 - C2)
};
// For every data line 1..NWD of a caliper type: the caliper holding Cmax
// (1 when C1 >= C2, else 2, also when either is not a number), and in the
// columns asked for abs(C1 - C2), AzCmax (P1Az, or P1Az + 90 on C2) and
// RBCmax (RB, or RB + 90 on C2), the angles not reduced.
void derive_cmax_lines(const CmaxColumns& out);
// Types 100 and 200 become 110 and 210, silently, with AzCmax as their last
// variable in a data column of its own, named colname (16 characters);
// returns that column, or 0 when the type in force cannot be extended.
int extend_type_with_azcmax(const std::string& colname);

// --- Point extraction ----------------------------------------------------------

// Packs the points (xin(i), yin(i)), i = 1..n, whose key(i) equals val into
// xout and yout from element 1 on, in their input order; nout is their
// count. Elements of xout and yout beyond nout are left as they were, and
// n below 1 picks nothing. The outputs may be the input arrays (either of
// them): the picked points are then packed in place.
void extractxy(float* xout, float* yout, int& nout, const float* xin, const float* yin, const int* key, int n,
               int val);

// --- Borehole parameters -----------------------------------------------------

// The borehole parameters (well/wellpara.h): 4 and 5 store the defaults
// with a note (4 then opens the menu), 10 lists the values, any other even
// code opens the "BOREHOLE PARAMETERS" menu, any other odd code does
// nothing. No value is checked: each is stored as typed.
void swellparam(int intera);

// --- Data status -----------------------------------------------------------------

// The "DATA STATUS" block of the loaded well data on the console, at
// listing type ilist (0 basic rows, 1 with the variables), without a question.
void show_well_data_status(int ilist);
