// Reading a full well log: a column file of 15000 data lines of 8 columns,
// in the writers' tab layout, read silently into the well data array.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "columns/columns.h"
#include "console/format.h"
#include "console/iocom.h"
#include "console/units.h"

namespace {

constexpr int kLines = 15000;
constexpr int kColumns = 8;

// Writes the file: title, names, then the data lines, each value in f15.4
// followed by a tab.
void write_log(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << " 'Benchmark well'\n ";
  // Each name is written as C and its number plus 14 spaces, 16 characters like the namvar and
  // namrcol entries.
  for (int j = 1; j <= kColumns; ++j) out << "'C" << j << "              '\t";
  out << "\n";
  for (int i = 1; i <= kLines; ++i) {
    out << " ";
    for (int j = 1; j <= kColumns; ++j)
      out << fmt_f(static_cast<float>(i) * 0.25f + static_cast<float>(j) * 10.125f, 15, 4) << "\t";
    out << "\n";
  }
}

void BM_ReadColumnFile(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vorandel-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = folder + "/log.txt";
  write_log(path);

  units_reset();
  unit_bind_capture(6);
  unit_bind_text_input(5, "");
  initsio2(5);
  iocom.lpause = false;
  readrealsetup_clear();

  // 15000 lines by 15 columns of float, about 900 KB, kept on the heap.
  auto welldata = std::make_unique<FArray2<float, kLines, 15>>();
  std::vector<int> jcol = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> jfcol = jcol;
  std::vector<std::string> namvar(10, std::string(16, ' '));
  std::vector<std::string> namrcol(15, std::string(16, ' '));
  std::string title(80, ' '), label = "CALIPER data input       ";
  int ierr = 0, nline = 0, ncol = 0;
  for (auto _ : state) {
    // The file name and the set-up numbers are rebuilt on each pass, so every pass starts from the
    // same arguments whatever readreal6 leaves in them.
    std::string file = path;
    file.resize(80, ' ');
    int ndisp = 4, iskip = 2, ititle = 1, iheader = 2, nvar = kColumns;
    readreal6(ierr, title, file, label, 12, ndisp, iskip, ititle, iheader, jcol, jfcol, namvar, nvar, 10, *welldata,
              namrcol, nline, ncol, 1, 1);
    // Emptying the captured console keeps its buffer from growing across passes.
    unit_clear_capture(6);
    benchmark::DoNotOptimize(welldata->v.data());
  }
  // Only the last pass's ierr and nline are checked.
  if (ierr != 0 || nline != kLines) state.SkipWithError("the file was not read in full");
  // Items are data lines, e.g. 20 iterations count 300000.
  state.SetItemsProcessed(state.iterations() * kLines);

  units_reset();
  iocom_clear();
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_ReadColumnFile)->Unit(benchmark::kMillisecond);
