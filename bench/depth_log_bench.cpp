// One plot command of the "Analysis & depth plots" menu on a full well log
// of 15000 lines of type 210: the command cycle after "your choice" (a new
// page of the open plot file, the per-sample codes of the whole window, the
// page with its axes and stamps, the track dispatch), with the codes
// computed anew and drawn from the last computation; and the derivations
// that each entry into the menu makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench_folder.h"
#include "console/textlen.h"
#include "console/units.h"
#include "depthlog/depthlog.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

constexpr int kLines = 15000;

// A log of type 210 every 0.1524 m from 1000 m: the tool turning, gauge
// hole with breakouts and washouts, so that every branch of the codes runs.
void load_log() {
  welldat_clear();
  int id = 0;
  wdtype(id, 5);
  id = 210;
  wdtype(id, 1);
  Welldat& w = welldat;
  for (int i = 1; i <= kLines; ++i) {
    float t = static_cast<float>(i);
    float c1 = 25.0825f + 6.0f * std::sin(t * 0.01f) + 2.0f * std::sin(t * 0.37f);
    float c2 = 25.0825f + 5.0f * std::sin(t * 0.013f + 1.0f);
    w.RWD1(i, 1) = 1000.0f + 0.1524f * static_cast<float>(i - 1);
    w.RWD1(i, 2) = std::fmod(t * 1.7f, 360.0f);
    w.RWD1(i, 3) = c1;
    w.RWD1(i, 4) = c2;
    w.RWD1(i, 5) = std::fmod(t * 2.3f, 360.0f);
    w.RWD1(i, 6) = 3.5f;
    w.RWD1(i, 7) = 120.0f;
    w.RWD1(i, 8) = std::fmod(t * 1.7f + (c1 >= c2 ? 0.0f : 90.0f), 360.0f);
  }
  w.NWD = kLines;
  w.NCOLWD = 8;
  w.FILEWD = padded("bench_210.txt", 80);
  w.TITLEWD = padded("Benchmark well", 80);
}

// The program's state after start-up, the log loaded, the depth window
// over the whole log and a plot file open in a temporary folder.
struct Session : BenchFolder {
  bool ready = false;

  Session() {
    if (!made()) return;
    wellpara.ztop = 900.0f;
    wellpara.zbot = 3400.0f;
    logplot2(5);
    load_log();
    std::string name = padded("log.ps", 40);
    ready = open_plot_file(name);
    unit_clear_capture(6);
  }
};

void run_plot_command(benchmark::State& state, bool recompute) {
  Session session;
  if (!session.ready) {
    state.SkipWithError("no plot file");
    return;
  }
  LogCall call = start_log_call();
  derive_larger_caliper(call);
  call.cmd = 321;
  for (auto _ : state) {
    state.PauseTiming();
    unit_bind_text_input(5, "0\n");  // a new page
    unit_clear_capture(6);
    call.update = call.update || recompute;
    state.ResumeTiming();
    log_command_cycle(call);
  }
  if (call.n != kLines) state.SkipWithError("the window does not hold the whole log");
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PlotCommandComputingTheCodes(benchmark::State& state) { run_plot_command(state, true); }
void BM_PlotCommandFromTheLastCodes(benchmark::State& state) { run_plot_command(state, false); }

void BM_EntryDerivations(benchmark::State& state) {
  Session session;
  LogCall call = start_log_call();
  for (auto _ : state) {
    state.PauseTiming();
    unit_clear_capture(6);
    state.ResumeTiming();
    derive_larger_caliper(call);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_PlotCommandComputingTheCodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotCommandFromTheLastCodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntryDerivations)->Unit(benchmark::kMicrosecond);

}  // namespace
