// The main job of the program, as a user runs it: the whole session of
// examples/whole_log_320.txt through the main program, reading the
// 15000-line log examples/well_type210_15000.txt (main menu 100), setting
// the depth window over the whole log (110), drawing depth-log command 320
// into log.ps (120), closing the plot file and quitting. The console is
// captured; the files are written in a temporary folder. Process start-up
// is not included: time the same session with the built program for that.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/main_program.h"
#include "console/stop.h"
#include "console/units.h"
#include "well/welldat.h"

namespace {

const std::filesystem::path kExamples = VORANDEL_EXAMPLES;
constexpr int kLines = 15000;

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_MainJob(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vorandel-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::filesystem::copy_file(kExamples / "well_type210_15000.txt", std::filesystem::path(folder) / "well_type210_15000.txt");
  const std::string answers = file_text(kExamples / "whole_log_320.txt");
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder);

  bool ended = true;
  for (auto _ : state) {
    units_reset();
    unit_bind_text_input(5, answers);
    unit_bind_capture(6);
    try {
      vorandel_main();
    } catch (const RunStop&) {
      ended = false;
    }
    units_close_all();
  }
  const auto plot_size = std::filesystem::exists("log.ps") ? std::filesystem::file_size("log.ps") : 0;
  if (!ended || welldat.NWD != kLines || plot_size == 0) state.SkipWithError("the session did not draw the whole log");
  state.SetItemsProcessed(state.iterations() * kLines);

  units_reset();
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_MainJob)->Unit(benchmark::kMillisecond);

}  // namespace
