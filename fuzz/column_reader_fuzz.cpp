// Fuzz target of the column reader on a data file's bytes. The input's
// last bytes choose the reader's set-up (dialogue or silent, the header
// layout, the variables with their file and array columns); the bytes
// before them are written to a file that readreal6 reads into an array of
// 200 lines by 15 columns, as the well data input does. The dialogue takes
// every default; a stop at the end of the answers ends the run.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "columns/columns.h"
#include "console/stop.h"
#include "console/units.h"
#include "console_quiet.h"

namespace {

constexpr int kUnit = 12;
constexpr int kVariables = 10;
constexpr int kLines = 200;
constexpr int kColumns = 15;
const std::string kFile = "data.txt";

// A folder of its own, the working directory of each run (the reader keeps
// the base name of the file it opened); the fuzzer's own working directory
// is given back after the run, for the corpus paths it was given.
class WorkFolder {
 public:
  WorkFolder() {
    if (!getcwd(previous_, sizeof previous_) || chdir(folder()) != 0) std::abort();
  }
  ~WorkFolder() {
    if (chdir(previous_) != 0) std::abort();
  }

 private:
  // Made once, under TMPDIR (else /tmp), and removed when the fuzzer ends.
  static const char* folder() {
    static std::string name = (std::filesystem::temp_directory_path() / "vorandel-fuzz-XXXXXX").string();
    static const bool made = [] {
      if (!mkdtemp(name.data())) std::abort();
      std::atexit([] { std::filesystem::remove_all(name); });
      return true;
    }();
    (void)made;
    return name.c_str();
  }
  char previous_[4096];
};

std::string padded(const std::string& text, std::size_t length) {
  std::string s = text.substr(0, length);
  s.resize(length, ' ');
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WorkFolder work;
  FuzzedDataProvider setup(data, size);
  const int inter = setup.ConsumeBool() ? 0 : 1;
  const int imod = setup.ConsumeIntegralInRange(0, 4);
  int ndisp = setup.ConsumeIntegralInRange(-1, 30);
  int iskip = setup.ConsumeIntegralInRange(-1, 30);
  int ititle = setup.ConsumeIntegralInRange(-1, 30);
  int iheader = setup.ConsumeIntegralInRange(-1, 30);
  int nvar = setup.ConsumeIntegralInRange(-1, kVariables + 2);
  std::vector<int> jcol(kVariables), jfcol(kVariables);
  for (int k = 0; k < kVariables; ++k) {
    jcol[k] = setup.ConsumeIntegralInRange(-1, kColumns + 1);
    jfcol[k] = setup.ConsumeIntegralInRange(-1, 100);
  }
  std::ofstream(kFile, std::ios::binary | std::ios::trunc) << setup.ConsumeRemainingBytesAsString();

  console_on_text(std::string(24, '\n'));
  readrealsetup_clear();
  std::string title(80, ' '), file = padded(kFile, 80);
  std::vector<std::string> namvar(kVariables, std::string(16, ' ')), namrcol(kColumns, std::string(16, ' '));
  std::vector<float> values(static_cast<std::size_t>(kLines) * kColumns);
  int ierr = 0, nline = 0, ncol = 0;
  try {
    readreal6(ierr, title, file, padded("Fuzz data input", 25), kUnit, ndisp, iskip, ititle, iheader, jcol, jfcol,
              namvar, nvar, kVariables, ColumnArray(values.data(), kLines, kColumns), namrcol, nline, ncol, imod,
              inter);
  } catch (const RunStop&) {
  }
  if (nline < 0 || nline > kLines || ncol < 0 || ncol > kColumns) std::abort();
  units_close_all();
  return 0;
}
