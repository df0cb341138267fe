#pragma once
// A console fixture (the plain one, or one with a folder for files) with a
// well data set of a chosen type held in memory and the borehole
// parameters at their defaults.
#include <filesystem>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "support/console_fixture.h"
#include "support/file_fixture.h"
#include "support/transcript.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

// One data line, values in the variable order of the type.
using DataLine = std::vector<float>;

template <class Base>
class WellDataTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    welldat_clear();
    wellpara_reset();
  }
  void TearDown() override {
    welldat_clear();
    wellpara_reset();
    Base::TearDown();
  }

  // The type table, then type id with its variables (every variable k in
  // data column k) and the data lines.
  static void load(int id, const std::vector<DataLine>& data) {
    static const int kIds[] = {0, 100, 110, 200, 210, 300};
    static const char* const kNames[] = {"NONE", "Depth,P1Az,C1,C2", "Depth,P1Az,C1,C2,AzCmax",
                                         "Depth,P1Az,C1,C2,RB,DEVI,HAZI", "Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax",
                                         "Depth,CAL"};
    Welldat& w = welldat;
    w.NTYPWD = MXWDTYPES;
    for (int k = 0; k <= MXWDTYPES; ++k) {
      w.IDTYPWD(k) = kIds[k];
      w.TYPWDNAM(k) = padded(kNames[k], 36);
      if (kIds[k] == id) w.ITYPWD = k;
    }
    std::vector<const char*> vars;
    if (id == 300) {
      vars = {"Depth", "CAL"};
      w.IVDEPTH = 1;
      w.IVC1 = 2;
    } else if (id != 0) {
      vars = {"Depth", "P1Az", "C1", "C2"};
      w.IVDEPTH = 1, w.IVP1AZ = 2, w.IVC1 = 3, w.IVC2 = 4;
      if (id == 200 || id == 210) {
        vars.insert(vars.end(), {"RB", "DEVI", "HAZI"});
        w.IVRB = 5, w.IVDEVI = 6, w.IVHAZI = 7;
      }
      if (id == 110 || id == 210) {
        vars.push_back("AzCmax");
        w.IVAZCMAX = static_cast<int>(vars.size());
      }
    }
    w.NVARWD = static_cast<int>(vars.size());
    for (int k = 1; k <= w.NVARWD; ++k) {
      w.NAMVAR(k) = padded(vars[static_cast<std::size_t>(k - 1)], 16);
      w.JCOL(k) = k;
    }
    w.NWD = static_cast<int>(data.size());
    w.NCOLWD = w.NVARWD;
    for (int i = 1; i <= w.NWD; ++i) {
      const DataLine& line = data[static_cast<std::size_t>(i - 1)];
      for (std::size_t k = 0; k < line.size(); ++k) w.RWD1(i, static_cast<long>(k + 1)) = line[k];
    }
  }

  // The example log examples/<file> of type id, copied into the working
  // folder and read as main-menu command 100 reads it.
  static void read_example_log(const std::string& file, int id) {
    std::filesystem::copy_file(std::filesystem::path(VORANDEL_TEST_DATA) / ".." / "examples" / file, file);
    int work = 0;
    wdtype(work, 5);
    readwell2(5);
    unit_bind_text_input(5, "100\n" + std::to_string(id) + "\n99\n1000\n" + file + "\n\n\n\n99\n");
    readwell2(2);
  }

  // A call state for the type in force, after the entry derivations, with
  // their report cleared.
  LogCall entered_call() {
    LogCall call = start_log_call();
    derive_larger_caliper(call);
    this->clear_output();
    return call;
  }
};

using DepthlogTest = WellDataTest<ConsoleTest>;

inline const std::string kRule43 = " " + std::string(43, '-');
inline const std::string kAtRule = " " + std::string(50, '@');
inline const std::string kMenuHead = submenu_line("logplot2   ", "v23.0", "2020-11-08");
inline const std::string kSlashRule = " " + std::string(50, '/');
