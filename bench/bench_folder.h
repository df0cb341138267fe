#pragma once
// The program as the benchmarks run it: in a temporary folder of its own
// (the plot device keeps its page-format file in the working folder), the
// console on memory without pauses, the main program registered, and the
// angle constants, plot attributes, log layout and borehole parameters as
// start-up leaves them. Leaving closes an open plot file and removes the
// folder. The example logs are read from examples/.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "runinfo/runinfo.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

class BenchFolder {
 public:
  BenchFolder() {
    made_ = mkdtemp(folder_.data()) != nullptr;
    if (!made_) return;
    std::filesystem::current_path(folder_);
    units_reset();
    unit_bind_capture(6);
    unit_bind_text_input(5, "");
    initsio2(5);
    iocom.lpause = false;
    smaininfo2(padded("vorandel", 20), "12.3", "2024-09-14");
    trigoset();
    splotattributes(5);
    swellplot(5);
    wellpara_reset();
  }
  ~BenchFolder() {
    close_plot_file();
    units_reset();
    if (!made_) return;
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  bool made() const { return made_; }
  const std::string& folder() const { return folder_; }
  // Opens the plot file fname on the default page format, without asking
  // its name; true when it is open.
  static bool open_plot_file(std::string& fname) {
    unit_bind_text_input(5, "\n");
    plinit(fname, 3);
    return iocom.lplotopen;
  }
  static void close_plot_file() {
    if (!iocom.lplotopen) return;
    unit_bind_text_input(5, "\n");
    plend();
  }
  // A fresh plot file fname, so that it holds two pages at most, with the
  // answer to the new page question waiting and the console emptied.
  static void fresh_page(std::string& fname) {
    close_plot_file();
    open_plot_file(fname);
    unit_bind_text_input(5, "0\n");
    unit_clear_capture(6);
  }
  // The example log examples/<file>, copied into the folder and read as
  // main-menu command 100 reads it, as type 210, from a data type table
  // just initialised; true when it holds lines data lines.
  bool read_example_log(const std::string& file, int lines) {
    std::filesystem::copy_file(std::filesystem::path(VORANDEL_EXAMPLES) / file, std::filesystem::path(folder_) / file);
    int work = 0;
    wdtype(work, 5);
    readwell2(5);
    unit_bind_text_input(5, "100\n210\n99\n1000\n" + file + "\n\n\n\n99\n");
    readwell2(2);
    return welldat.NWD == lines;
  }

 private:
  std::string folder_ = (std::filesystem::temp_directory_path() / "vorandel-bench-XXXXXX").string();
  std::filesystem::path home_ = std::filesystem::current_path();
  bool made_ = false;
};
