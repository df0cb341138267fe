#pragma once
// The column fixture with what the writers are given by the depth-log
// menu: the well data array, the names and columns of the variables, the
// label "WELL", a data type, and a run record at routine level 2 under run
// info code 2, whose run stamp takes 4 lines (run, system, main program,
// subroutine). A reader call reads a written file back into a second
// array.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "column_fixture.h"
#include "runinfo/stamp_fixture.h"

class WriterTest : public StampRecordTest<ColumnTest> {
 protected:
  static constexpr int kOut = 55;
  static constexpr int kStampLines = 4;
  using WellArray = FArray2<float, 15000, 15>;

  void SetUp() override {
    StampRecordTest<ColumnTest>::SetUp();
    register_at(2, "logplot2   ", "23.0", "2020-11-08");
    runinfo3com.ROUTLEVEL = 2;
    runinfo3com.RUNINFOCODE = 2;
    runinfo3com.CMNDNB = 500;
    fresh_output();
  }

  // No output file yet, and its name in the folder as the writer's default,
  // as a caller sets it before each write.
  void fresh_output() {
    std::filesystem::remove(path("well.all.out.txt"));
    outfile = blank_padded(path("well.all.out.txt"), 80);
  }
  // The variables, each with its name (16 characters) and array column.
  void variables(const std::vector<std::string>& names, const std::vector<int>& columns) {
    namvar.clear();
    for (const std::string& n : names) namvar.push_back(blank_padded(n, 16));
    jcol = columns;
    nvar = static_cast<int>(names.size());
  }
  // Record i (from 1) holds the values of array columns 1, 2 ...
  void records(const std::vector<std::vector<float>>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < rows[i].size(); ++j)
        (*data)(static_cast<long>(i + 1), static_cast<long>(j + 1)) = rows[i][j];
    ndata = static_cast<int>(rows.size());
  }

  void write_all(int inter) {
    writereal6(ifmt, ihdt, ioca, unit, outfile, infile, title, "WELL", type, 100, *data, ndata, namvar, jcol, nvar,
               inter);
  }
  void extract(int i1, int i2, const std::vector<int>& tests, int itest, int inter) {
    itstdat.assign(15000, 0);
    std::copy(tests.begin(), tests.end(), itstdat.begin());
    writextreal1(ifmt, ihdt, ioca, unit, outfile, infile, title, "WELL", type, 100, i1, i2, itstdat, itest, *data,
                 ndata, namvar, jcol, nvar, inter);
  }

  // The lines of a file in the folder.
  std::vector<std::string> file_lines(const std::string& name) const {
    std::vector<std::string> result;
    std::istringstream in(read_file(name));
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  // Reads a file of the folder back with the header layout given, silently;
  // what it read is in back_title, back_names, back_lines and back(i, j).
  int read_back(const std::string& name, int iskip, int ititle, int iheader) {
    std::string file = blank_padded(path(name), 80);
    int ierr = -1, ndisp = iskip + 2, ncol = 0, nback = nvar;
    std::vector<int> jcola(10), jfcola(10);
    for (int k = 0; k < 10; ++k) jcola[k] = jfcola[k] = k + 1;
    std::vector<std::string> namvara = texts(10, 16);
    readrealsetup_clear();
    readreal6(ierr, back_title, file, "WELL", kUnit, ndisp, iskip, ititle, iheader, jcola, jfcola, namvara, nback,
              10, *back_data, back_names, back_lines, ncol, 1, 1);
    return ierr;
  }
  float back(int i, int j) const { return (*back_data)(i, j); }

  int ifmt = 1, ihdt = 1, ioca = 1, unit = kOut;
  std::string outfile;
  std::string infile = blank_padded("A12.txt", 80);
  std::string title = blank_padded("Well A12 caliper", 80);
  std::string type = blank_padded("Depth,P1Az,C1,C2", 36);
  std::unique_ptr<WellArray> data = std::make_unique<WellArray>();
  int ndata = 0;
  std::vector<std::string> namvar;
  std::vector<int> jcol;
  int nvar = 0;
  std::vector<int> itstdat;

  std::unique_ptr<WellArray> back_data = std::make_unique<WellArray>();
  std::string back_title = std::string(80, ' ');
  std::vector<std::string> back_names = texts(15, 16);
  int back_lines = 0;
};

// The rule of the writers' headers and menus.
inline const std::string kWriterRule = " " + std::string(43, '-');
// The run line of a stamp, its date and time masked.
inline const std::string kRunMask = " Run on ####-##-## at ##:##:##";
