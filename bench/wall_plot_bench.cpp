// Command 100 of the "Perspective plots" menu on the 15000-line example log
// (examples/well_type210_15000.txt, the most lines the program reads): a
// new page of the open plot file, the depth window over the whole log, the
// stamps, the samples on the half cylinder with their curves, spikes and
// table of runs, the drilled hole and the frame, in the start-up
// axonometric projection; with the defaults (a hole circle at every line)
// and with a hole circle every 100th line.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "wall/projection.h"
#include "wall/wall.h"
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
    int work = 0;
    sprojxyz(work, 5);
    wallplot2(5);
    bool read = read_example_log(kLog, kLines);
    wellpara.ztop = 900.0f;
    wellpara.zbot = 3400.0f;
    wallplot2_memory.zorig = 1000.0f;
    ready = read && open_plot_file(wallplot2_memory.wpfile);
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
    state.PauseTiming();
    session.fresh_page(wallplot2_memory.wpfile);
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
