#pragma once
// The well data set: the data type in force, the depth series of its
// variables, the per-line codes and work columns the analysis commands
// compute, and the names of the data file, its title and the last output
// file. One process-wide record of fixed capacity, never resized; its
// arrays are stored column by column, so that one column of a range of
// lines is contiguous and reaches the searches and plots without a copy.
//
// The data types (identifier, name listing the variables in their
// variable-number order): 0 NONE, 100 Depth,P1Az,C1,C2, 110
// Depth,P1Az,C1,C2,AzCmax, 200 Depth,P1Az,C1,C2,RB,DEVI,HAZI, 210
// Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax, 300 Depth,CAL (CAL takes the
// variable number of C1). Variable k always lies in data column k.
// Commands decide what they can do from the identifier in force, never
// from the variable numbers: a type keeps the numbers and names that an
// earlier type left for the variables it lacks.
//
// Code columns of IWD1: 1 work column, 2 C-size code, 3 DC flag, 4 the
// caliper holding Cmax, 5 RB flag. Data columns 9 to 15 of RWD1 are work
// columns that each command refills before use.
#include <string>

#include "console/farray.h"

constexpr int MXWDLINES = 15000;  // data lines
constexpr int MXWDCOLS = 15;      // data columns
constexpr int MXWDVARS = 10;      // variables
constexpr int MXWDCODES = 5;      // code columns
constexpr int MXWDTYPES = 5;      // highest data type index

// A text array whose texts are blank at their width.
template <long LO, long HI>
FArray<std::string, LO, HI> blank_texts(std::size_t width) {
  FArray<std::string, LO, HI> a;
  a.fill(std::string(width, ' '));
  return a;
}

struct Welldat {
  int NWD = 0;     // data lines stored
  int NCOLWD = 0;  // highest data column filled by the last read
  FArray2<int, MXWDLINES, MXWDCODES> IWD1{};   // per-line codes
  FArray2<float, MXWDLINES, MXWDCOLS> RWD1{};  // data values, column by column
  FArray<int, 1, MXWDVARS> JCOL{};             // data column of each variable
  FArray<int, 1, MXWDVARS> JFCOL{};            // input file column of each variable
  int NVARWD = 0;  // variables of the current type
  int NTYPWD = 0;  // highest data type index
  int ITYPWD = 0;  // current data type index
  FArray<int, 0, MXWDTYPES> IDTYPWD{};  // data type identifiers
  // Variable numbers: the index of each variable in NAMVAR, JCOL and JFCOL.
  // IVC1 (C1, or CAL) and IVC2 come one after the other, as caliper 1 and 2.
  int IVDEPTH = 0, IVC1 = 0, IVC2 = 0, IVP1AZ = 0, IVRB = 0, IVDEVI = 0, IVHAZI = 0, IVAZCMAX = 0;
  FArray<std::string, 1, MXWDCOLS> NAMCOL = blank_texts<1, MXWDCOLS>(16);       // column names
  FArray<std::string, 1, MXWDVARS> NAMVAR = blank_texts<1, MXWDVARS>(16);       // variable names
  FArray<std::string, 0, MXWDTYPES> TYPWDNAM = blank_texts<0, MXWDTYPES>(36);   // data type names
  std::string TITLEWD = std::string(80, ' ');    // data title
  std::string FILEWD = std::string(80, ' ');     // base name of the data file read
  std::string FILEOUTWD = std::string(80, ' ');  // last output file written from the data
};

extern Welldat welldat;

// Back to the state before start-up: numbers 0, every text blank at its width.
void welldat_clear();
