// Writes the example well data files: caliper logs of one synthetic
// borehole, in the column-file layout that the program reads (title line,
// column-name line, one line of values per depth).
//
// The borehole is drilled with a 9 7/8 in bit (25.0825 cm) and logged every
// 0.1524 m with a four-arm caliper: two diameters C1 and C2 measured 90
// degrees apart, pad 1 (the direction of C1) at azimuth P1Az. The hole runs
// through intervals of three kinds:
//   gauge hole: both calipers a little above the bit size; the tool turns
//     slowly as it is pulled up;
//   breakouts: the hole is elongated towards the azimuth of the least
//     horizontal stress; one caliper opens into the elongation while the
//     other stays in gauge, and the tool stops turning, locked into it;
//   washouts: both calipers open, often up to the tool's largest reading;
//     the tool keeps turning.
// The hole is slightly deviated: DEVI and HAZI change slowly with depth, and
// RB, the bearing of pad 1 from the high side, follows from P1Az and HAZI.
//
// The random numbers come from a fixed seed: every run writes the same
// files.
//
// Usage: vorandel_example_data [folder]   (default: the current folder)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/units.h"

namespace {

constexpr double kBitSize = 25.0825;   // cm
constexpr double kToolMax = 40.64;     // cm, the arms' largest opening
constexpr double kStep = 0.1524;       // m between samples
constexpr double kTopDepth = 1000.0;   // m, depth of the first sample
constexpr double kBreakoutAz = 35.0;   // degrees, azimuth of the least horizontal stress
constexpr int kSamples = 15000;        // samples of the whole log
constexpr unsigned kSeed = 20240914u;
constexpr double kPi = 3.14159265358979323846;

// Uniform and normal deviates from a generator whose sequence is fixed by
// the language standard.
class Random {
 public:
  explicit Random(unsigned seed) : gen_(seed) {}
  double uniform() { return static_cast<double>(gen_() >> 5) / 134217728.0; }  // [0, 1)
  double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double normal(double mean, double sigma) {
    double u1 = 1.0 - uniform();
    double u2 = uniform();
    return mean + sigma * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
  }

 private:
  std::mt19937 gen_;
};

double wrap360(double a) {
  a = std::fmod(a, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

// The signed angle that turns the axis at azimuth a (a line, so a and
// a + 180 are the same axis) onto the axis at azimuth b, in (-90, 90].
double axis_turn(double a, double b) {
  double d = std::fmod(b - a, 180.0);
  if (d < 0.0) d += 180.0;
  return d > 90.0 ? d - 180.0 : d;
}

struct Sample {
  double depth, p1az, c1, c2, rb, devi, hazi, azcmax;
};

enum class Kind { Gauge, Breakout, Washout };

// One interval of the hole: its kind, its length in samples and its size.
struct Interval {
  Kind kind;
  int length;
  double amplitude;  // cm of enlargement at its middle
  double rate;       // degrees per metre the tool turns (gauge, washout)
};

Interval next_interval(Random& r, Kind previous) {
  auto samples = [](double metres) { return std::max(1, static_cast<int>(metres / kStep)); };
  if (previous != Kind::Gauge) {
    double rate = r.uniform(4.0, 20.0) * (r.uniform() < 0.15 ? -1.0 : 1.0);
    return {Kind::Gauge, samples(r.uniform(4.0, 25.0)), 0.0, rate};
  }
  if (r.uniform() < 0.6) return {Kind::Breakout, samples(r.uniform(1.0, 8.0)), r.uniform(2.0, 9.0), 0.0};
  return {Kind::Washout, samples(r.uniform(0.5, 4.0)), r.uniform(4.0, 16.0), r.uniform(4.0, 20.0)};
}

// The whole log, from the top sample down.
std::vector<Sample> borehole_log() {
  Random r(kSeed);
  std::vector<Sample> log;
  log.reserve(kSamples);
  double p1az = r.uniform(0.0, 360.0);
  Interval iv{Kind::Washout, 0, 0.0, 0.0};
  int at = 0;            // sample within the interval
  bool c1_locks = true;  // in a breakout: pad 1 lies in the elongation
  double rate = 10.0;
  for (int i = 0; i < kSamples; ++i) {
    if (at == iv.length) {
      iv = next_interval(r, iv.kind);
      at = 0;
      if (iv.kind != Kind::Breakout) rate = iv.rate;
      // The pad nearer to the elongation falls into it.
      c1_locks = std::fabs(axis_turn(p1az, kBreakoutAz)) < 45.0;
    }
    Sample s{};
    s.depth = kTopDepth + kStep * i;
    double t = (at + 0.5) / iv.length;
    double bump = std::sqrt(std::sin(kPi * t));  // 0 at the ends of the interval, 1 in the middle
    double gauge1 = kBitSize + r.normal(0.25, 0.12);
    double gauge2 = kBitSize + r.normal(0.25, 0.12);
    switch (iv.kind) {
      case Kind::Gauge:
        p1az += rate * kStep + r.normal(0.0, 0.3);
        s.c1 = gauge1;
        s.c2 = gauge2;
        break;
      case Kind::Breakout: {
        // Pad 1 turns towards its locking axis over about half a metre.
        double lock = c1_locks ? kBreakoutAz : kBreakoutAz + 90.0;
        p1az += axis_turn(p1az, lock) * (1.0 - std::exp(-kStep / 0.5)) + r.normal(0.0, 1.5);
        double open = iv.amplitude * bump + r.normal(0.0, 0.25);
        s.c1 = c1_locks ? gauge1 + open : gauge1;
        s.c2 = c1_locks ? gauge2 : gauge2 + open;
        break;
      }
      case Kind::Washout:
        p1az += rate * kStep + r.normal(0.0, 0.6);
        s.c1 = gauge1 + iv.amplitude * bump * r.uniform(0.8, 1.1);
        s.c2 = gauge2 + iv.amplitude * bump * r.uniform(0.8, 1.1);
        break;
    }
    s.c1 = std::min(s.c1, kToolMax);
    s.c2 = std::min(s.c2, kToolMax);
    p1az = wrap360(p1az);
    s.p1az = p1az;
    s.devi = 4.5 + 2.0 * std::sin(2.0 * kPi * (s.depth - kTopDepth) / 400.0) + r.normal(0.0, 0.05);
    s.hazi = wrap360(130.0 + 15.0 * std::sin(2.0 * kPi * (s.depth - kTopDepth) / 650.0) + r.normal(0.0, 0.5));
    s.rb = wrap360(s.p1az - s.hazi);
    s.azcmax = wrap360(s.c1 >= s.c2 ? s.p1az : s.p1az + 90.0);
    log.push_back(s);
    ++at;
  }
  return log;
}

// One column of a file: its name and the value it takes from a sample.
struct Column {
  const char* name;
  double Sample::*value;
};

const std::vector<Column> kType100 = {
    {"Depth", &Sample::depth}, {"P1Az", &Sample::p1az}, {"C1", &Sample::c1}, {"C2", &Sample::c2}};
const std::vector<Column> kType110 = {{"Depth", &Sample::depth},
                                      {"P1Az", &Sample::p1az},
                                      {"C1", &Sample::c1},
                                      {"C2", &Sample::c2},
                                      {"AzCmax", &Sample::azcmax}};
const std::vector<Column> kType200 = {{"Depth", &Sample::depth}, {"P1Az", &Sample::p1az}, {"C1", &Sample::c1},
                                      {"C2", &Sample::c2},       {"RB", &Sample::rb},     {"DEVI", &Sample::devi},
                                      {"HAZI", &Sample::hazi}};
const std::vector<Column> kType210 = {{"Depth", &Sample::depth}, {"P1Az", &Sample::p1az}, {"C1", &Sample::c1},
                                      {"C2", &Sample::c2},       {"RB", &Sample::rb},     {"DEVI", &Sample::devi},
                                      {"HAZI", &Sample::hazi},   {"AzCmax", &Sample::azcmax}};
const std::vector<Column> kType300 = {{"Depth", &Sample::depth}, {"CAL", &Sample::c1}};

// One example file: a range of the log with the columns of one data type.
struct ExampleFile {
  const char* name;
  const char* title;
  const std::vector<Column>& columns;
  int first;  // index of its first sample in the log
  int count;
};

const ExampleFile kFiles[] = {
    {"well_type100.txt", "Synthetic well VX-1, type 100: Depth (m), P1Az (deg), C1, C2 (cm)", kType100, 2000, 400},
    {"well_type110.txt", "Synthetic well VX-1, type 110: Depth, P1Az, C1, C2, AzCmax", kType110, 2000, 400},
    {"well_type200.txt", "Synthetic well VX-1, type 200: Depth, P1Az, C1, C2, RB, DEVI, HAZI", kType200, 4000, 400},
    {"well_type210.txt", "Synthetic well VX-1, type 210: 1304.8-1762.0 m, 0.1524 m steps", kType210, 2000, 3001},
    {"well_type300.txt", "Synthetic well VX-1, type 300: Depth (m), CAL (cm)", kType300, 9000, 400},
    {"well_type210_15000.txt", "Synthetic well VX-1, whole log: 15000 lines, type 210", kType210, 0, kSamples},
};

constexpr int kUnit = 20;

// Writes the file in the layout of the program's column writer: the title
// between apostrophes, the names between apostrophes, then the values in
// 15 columns with 4 decimals, each followed by a tab.
bool write_example(const std::string& folder, const ExampleFile& f, const std::vector<Sample>& log) {
  std::string path = folder + "/" + f.name;
  if (unit_open(kUnit, path, FileStatus::Unknown, FileAction::Write) != IOSTAT_OK) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  unit_write_line(kUnit, fmt("(1x,'''',a,'''')", {f.title}));
  FmtItems names;
  for (const Column& c : f.columns) {
    std::string name = c.name;
    name.resize(16, ' ');
    names.emplace_back(name);
    names.emplace_back("\t");
  }
  unit_write_line(kUnit, fmt("(1x,20('''',a,'''',a1))", names));
  for (int i = f.first; i < f.first + f.count; ++i) {
    FmtItems values;
    for (const Column& c : f.columns) {
      values.emplace_back(static_cast<float>(log[static_cast<std::size_t>(i)].*c.value));
      values.emplace_back("\t");
    }
    unit_write_line(kUnit, fmt("(1x,20(f15.4,a1))", values));
  }
  unit_close(kUnit);
  std::printf("%s: %d lines\n", path.c_str(), f.count);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : ".";
  units_reset();
  const std::vector<Sample> log = borehole_log();
  bool ok = true;
  for (const ExampleFile& f : kFiles) ok = write_example(folder, f, log) && ok;
  return ok ? 0 : 1;
}
