#pragma once
// Column data files: reading a table of real values from a text file with a
// block of header lines (which may hold a title line and a line of column
// names) followed by data lines, one record of values a line, in free
// format.
//
// readreal6 is the one entry point. It opens the file, lets the user set
// the header layout while seeing the first lines (sfheader1, showfhead1),
// reads the title (getftitle1), sets which file column each variable reads
// and which array column receives it (scol2var2, which reads the column
// names with getfnamcol), then reads the data lines into the caller's
// array (getfreal). Each step starts from the file's first line and leaves
// the file rewound.
//
// Interaction codes 0 to 5: even codes show the dialogues, odd codes work
// silently; 0 and 1 start from the caller's values, 2 and 3 from the stored
// set-up, 4 and 5 from the defaults (and open no file). Any other code is
// announced as outside [0,5] and then used as it is, its parity deciding.
//
// writereal6 and writextreal1 write such files: a title line between
// apostrophes, a line of column names and one line per record, each value
// in f15.4, tab-separated or blank-separated, optionally after the run
// stamp and the data description. The reader's default set-up reads back
// a file written with the standard header.
//
// Text arguments carry their declared length as their current size:
// results are cut or blank-padded to it.
#include <span>
#include <string>

#include "console/farray.h"

// The reader's set-up, kept between reads: the header layout, the
// correspondence between variables and columns, the file column names and
// the values of the data line being read. One process-wide instance.
struct ReadRealSetup {
  int ndisp = 0;    // number of file lines the header display shows
  int iskip = 0;    // number of header lines without data
  int ititle = 0;   // line number of the title, 0 = none
  int iheader = 0;  // line number of the column names, 0 = none
  FArray<int, 1, 99> JCOL{};   // array column that receives variable k
  FArray<int, 1, 99> JFCOL{};  // file column read into variable k
  int nvar = 0;                // number of variables in use
  int nfcol = 0;               // values taken from each data line: the largest file column in use
  FArray<float, 1, 99> RR{};   // the values of the data line being read, by file column
  FArray<std::string, 1, 99> NAMVAR = unwritten_names();   // variable names, 11 characters
  FArray<std::string, 1, 99> NAMFCOL = unwritten_names();  // file column names, 11 characters

  // Text fields hold zero bytes until first written.
  static FArray<std::string, 1, 99> unwritten_names() {
    FArray<std::string, 1, 99> names;
    names.fill(std::string(11, '\0'));
    return names;
  }
};

extern ReadRealSetup readrealsetup;

// Back to the all-zero record of a run that has read nothing yet.
void readrealsetup_clear();

// The caller's data array: mxline lines by mxcol columns, stored column by
// column, indexed from 1. Data line i of a file fills line i.
struct ColumnArray {
  float* first;
  int mxline;
  int mxcol;

  ColumnArray(float* first_element, int lines, int columns) : first(first_element), mxline(lines), mxcol(columns) {}
  template <long N1, long N2>
  ColumnArray(FArray2<float, N1, N2>& a) : ColumnArray(a.at(1, 1), static_cast<int>(N1), static_cast<int>(N2)) {}

  float& operator()(int i, int j) const {
    if (i < 1 || i > mxline) farray_index_fault(i, 1, mxline);
    if (j < 1 || j > mxcol) farray_index_fault(j, 1, mxcol);
    return first[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(mxline) + static_cast<std::size_t>(i - 1)];
  }
};

// Reads a column data file into the caller's array, with the dialogues
// and the retry menu of the reader. ierr 0 when the data were read (and
// for codes 4 and 5, which only initialise the set-up), 1 when the user
// left without reading. title and file come back as read and opened (the
// file name without its directory); the header layout comes back as set.
// mxvar is the size of JCOLA, JFCOLA and NAMVARA; NAMRCOL holds one name
// for each of the array's columns.
void readreal6(int& ierr, std::string& title, std::string& file, const std::string& label, int unit, int& ndisp,
               int& iskip, int& ititle, int& iheader, std::span<int> JCOLA, std::span<int> JFCOLA,
               std::span<std::string> NAMVARA, int& nvar, int mxvar, ColumnArray RDAT,
               std::span<std::string> NAMRCOL, int& nline, int& ncol, int imod, int inter);

// The header set-up: shows the first ndisp lines of the open file with
// their roles and lets the user change the layout (even codes), then
// stores it in readrealsetup. status 1 when the last display met the end
// of the file or an unreadable line.
void sfheader1(int& status, int& ndisp, int& iskip, int& ititle, int& iheader, const std::string& file, int unit,
               int inter);
// Shows the first ndisp lines of the open file, each after the mark of its
// role, and rewinds the file. status 1 after the end of the file or an
// unreadable line.
void showfhead1(int& status, const std::string& file, int unit, int ndisp, int iskip, int ititle, int iheader);

// Reads the title from line ititle of the open file ("Untitled" when
// ititle is below 1 or the line cannot be read) and rewinds the file; an
// even code shows it. status 0 read or not asked for, 1 the title line
// unreadable, 2 a line before it could not be skipped.
void getftitle1(int& status, std::string& title, const std::string& file, int unit, int ititle, int inter);
// Reads nfcol column names from line iheader of the open file into
// NAMFCOL(1..nfcol) (defaults "File.col.n") and rewinds the file; listing
// code 0 lists them. nmax is the size of NAMFCOL. status as getftitle1's.
void getfnamcol(int& status, std::span<std::string> NAMFCOL, int nmax, int nfcol, const std::string& file, int unit,
                int iheader, int ilist);

// Sets up, checks, shows and lets the user change which array column and
// which file column each variable uses (imod: how much may change), reads
// the file column names, names the array columns, and stores the result in
// readrealsetup. ierr 1 when the title or names line of the open file was
// unreadable.
void scol2var2(int& ierr, std::span<int> JCOLA, std::span<int> JFCOLA, std::span<std::string> NAMVARA, int& nvar,
               int mxvar, std::span<std::string> NAMRCOL, int& ncol, int mxcol, const std::string& file, int unit,
               int imod, int inter);

// Reads the data lines of the open file into RDAT through the stored
// correspondence, stops at the end of the file or when the array is full,
// closes the file and reports. ierr 0 read, 1 an unreadable line (lines
// read so far kept, file rewound and left open, nline unchanged), 2 an
// array column was beyond the array and was reset.
void getfreal(int& ierr, int& nline, int& ncol, ColumnArray RDAT, const std::string& file, int unit, int inter);

// The first data line of the last read by getfreal that does not hold the
// number of values a record takes: a file with fewer values a line has its
// records read on over the next lines, one with more has the rest of each
// line dropped. Blank lines fit. line 0 when every line read fits.
struct DataLineFit {
  int line = 0;        // its line number in the file, header lines counted
  int values = 0;      // the values it holds
  int per_record = 0;  // the values a record takes: the largest file column read
};
DataLineFit last_data_line_fit();

// The column writers. Both take the layout ifmtouta (1 tab-separated, 2
// blank-separated), the header kind ihdtouta and the file policy ioca, and
// give them back corrected or as chosen in the menu that an even code
// shows. File policy: 0 the unit must be connected, left open; 1 a new
// file is opened unless the unit is connected, closed after; 2 the same,
// left open; 3 must be connected, closed after. A connected unit is never
// reopened: the lines go after what its file holds, and outfile takes its
// name. The console output unit is written without opening or closing.
// The user who leaves the menu with 99 gets nothing written, opened or
// closed. infile, type and id only go into the data description block.
//
// Column names (NAMVAR, 16 characters) and array columns (JCOL) of
// variables 1..nvar; the value of variable j in record i is RDAT(i,
// JCOL(j)). A value too wide for f15.4 is written as 15 asterisks and
// counted in a warning, as its line cannot be read back.

// Writes records 1..ndata. Header kinds: 1 standard (title and names
// only), 2 full (run stamp and data description before the title).
void writereal6(int& ifmtouta, int& ihdtouta, int& ioca, int unit, std::string& outfile, const std::string& infile,
                const std::string& title, const std::string& label, const std::string& type, int id,
                ColumnArray RDAT, int ndata, std::span<const std::string> NAMVAR, std::span<const int> JCOL,
                int nvar, int inter);
// Writes the records i1..i2 whose ITSTDAT (one entry per array line)
// equals itest, in increasing order. Header kinds: 1 standard, 2 run
// stamp, data description and extraction parameters, 3 the same without
// the run stamp. ndata, the size of the whole data set, is only reported.
void writextreal1(int& ifmtouta, int& ihdtouta, int& ioca, int unit, std::string& outfile, const std::string& infile,
                  const std::string& title, const std::string& label, const std::string& type, int id, int i1,
                  int i2, std::span<const int> ITSTDAT, int itest, ColumnArray RDAT, int ndata,
                  std::span<const std::string> NAMVAR, std::span<const int> JCOL, int nvar, int inter);
