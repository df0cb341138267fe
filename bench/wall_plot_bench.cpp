// Command 100 of the "Perspective plots" menu on the 15000-line example log
// (examples/well_type210_15000.txt, the most lines the program reads): a
// new page of the open plot file, the depth window over the whole log, the
// stamps, the samples on the half cylinder with their curves, spikes and
// table of runs, the drilled hole and the frame, in the start-up
// axonometric projection; with the defaults (a hole circle at every line)
// and with a hole circle every 100th line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_folder.h"
#include "console/units.h"
#include "wall/projection.h"
#include "wall/wall.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

constexpr int kLines = 15000;
const char* const kLog = "well_type210_15000.txt";

// The program's state after start-up, the example log read as main-menu
// command 100 reads it, the depth window over the whole log and the wall
// plot file open.
struct Session : BenchFolder {
  bool ready = false;

  Session() {
    if (!made()) return;
    std::filesystem::copy_file(std::filesystem::path(VORANDEL_EXAMPLES) / kLog, std::filesystem::path(folder()) / kLog);
    int work = 0;
    sprojxyz(work, 5);
    wallplot2(5);
    wdtype(work, 5);
    readwell2(5);
    unit_bind_text_input(5, "100\n210\n99\n1000\n" + std::string(kLog) + "\n\n\n\n99\n");
    readwell2(2);
    wellpara.ztop = 900.0f;
    wellpara.zbot = 3400.0f;
    wallplot2_memory.zorig = 1000.0f;
    ready = open_plot_file(wallplot2_memory.wpfile) && welldat.NWD == kLines;
  }
};

void run_wall_command(benchmark::State& state, int ibsinc) {
  Session session;
  if (!session.ready) {
    state.SkipWithError("no example log or no plot file");
    return;
  }
  wallplot2_memory.ibsinc = ibsinc;
  for (auto _ : state) {
    // A fresh file for each page, so that it holds two pages at most.
    state.PauseTiming();
    session.close_plot_file();
    session.open_plot_file(wallplot2_memory.wpfile);
    unit_bind_text_input(5, "0\n");  // a new page
    unit_clear_capture(6);
    state.ResumeTiming();
    wall_command(100, true);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_WallPlotHoleCircleEveryLine(benchmark::State& state) { run_wall_command(state, 1); }
void BM_WallPlotHoleCircleEvery100Lines(benchmark::State& state) { run_wall_command(state, 100); }

BENCHMARK(BM_WallPlotHoleCircleEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallPlotHoleCircleEvery100Lines)->Unit(benchmark::kMillisecond);

}  // namespace
