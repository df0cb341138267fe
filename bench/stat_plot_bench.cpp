// The statistics menu on the 15000-line example log
// (examples/well_type210_15000.txt, the most lines the program reads), the
// depth window over the whole log: page command 200 (a new page of the open
// plot file, the row range, the stamps, the C1 and C2 histograms and the
// P1Az, HAZI, DEVI and RB roses) and command 400 (the row range, AzCmax
// reduced into its window, the linear statistics with their sort and the
// circular statistics over 360 and 180 degrees).
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "statplots/statplot.h"
#include "statplots/well_histograms.h"
#include "well/wellpara.h"

namespace {

constexpr int kLines = 15000;
const char* const kLog = "well_type210_15000.txt";

// The program's state after start-up, the example log read as main-menu
// command 100 reads it, the depth window over the whole log, the entry
// into the statistics menu made and its plot file open.
struct Session : BenchFolder {
  bool ready = false;
  StatCall call;

  Session() {
    if (!made()) return;
    swellhst(5);
    statplot(5);
    bool read = read_example_log(kLog, kLines);
    wellpara.ztop = 900.0f;
    wellpara.zbot = 3400.0f;
    call = start_stat_call();
    derive_stat_columns(call);
    ready = read && open_plot_file(statplot_memory.plotname);
  }
};

void run_command(benchmark::State& state, int cmd) {
  Session session;
  if (!session.ready) {
    state.SkipWithError("no example log or no plot file");
    return;
  }
  session.call.cmd = cmd;
  for (auto _ : state) {
    state.PauseTiming();
    session.fresh_page(statplot_memory.plotname);
    state.ResumeTiming();
    stat_command(session.call);
  }
  if (session.call.ndat != kLines) state.SkipWithError("the window does not hold the whole log");
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_StatisticsPage200(benchmark::State& state) { run_command(state, 200); }
void BM_AzcmaxStatistics400(benchmark::State& state) { run_command(state, 400); }

BENCHMARK(BM_StatisticsPage200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AzcmaxStatistics400)->Unit(benchmark::kMillisecond);

}  // namespace
