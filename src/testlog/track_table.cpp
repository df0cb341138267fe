// The caliper test log of the depth-log pages (log_azcm_tst_plot): the
// table of its track sites, the command each site serves, and the one
// procedure by which every test track is drawn.
#include <array>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/numtext.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "runinfo/runinfo.h"
#include "testlog/pass_flags.h"
#include "testlog/testlog.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const RoutineId kTstPlotId{padded("log_azcm_tst_plot", 20), " 4.3", "2019-02-26"};

constexpr std::size_t kLabelLength = 20;

// The IWD1 column whose value selects the retained lines of a track.
enum class Key { PassFlag, RbFlag, DcFlag, Csize };

// The commands that draw a track in one subplot with one side code.
struct Place {
  std::vector<int> cmds;
  int isub, iside;
};

// One site of the test log. When the command is one of flag_cmds (and the
// data type carries RB where the site needs it), the site first computes
// the pass flags of its test; a site without flag commands keys on the
// flags that the site before it computed, or on a code column. Then, when
// the command has a place in the site, the track is drawn there, and for
// the command of an extraction its file is written.
struct TrackSite {
  std::string label;
  bool with_cdiff;  // the label goes on with cdiff, one decimal
  std::string title;
  bool needs_lrb;
  std::vector<int> flag_cmds;
  PassTest test;
  std::vector<Place> places;
  int ix;
  Key key;
  int value;
  const ExtractionFamily* extraction;
};

// What sets the two elongation families apart: their C-size codes, their
// commands ("< 0", "> 0", combined, combined and written), the labels and
// titles of their code tracks, and their extraction file.
struct ElongationFamily {
  std::string name;  // "ASE" or "ADE"
  const std::vector<int>& codes;
  int below, above, combined, written;
  const char *code_ok, *code_ok_title, *code_ko, *code_ko_title;
  const ExtractionFamily& extraction;
};

const ElongationFamily kAse{"ASE", kAseCodes, 321, 322, 332, 333, "Cmin=G", "Cmin = G:", "Cmin><G", "Cmin><G:",
                            kAseExtraction};
const ElongationFamily kAde{"ADE", kAdeCodes, 323, 324, 334, 335, "E+E,E+S,S+E", "E+E or E+S or S+E:", "R+x,G+x,S+S",
                            "R+x,G+x,S+S:", kAdeExtraction};

// The five sites of a family: the partial test (DC flag and code) of the
// combined commands; the global test (DC flag, RB flag and code), drawn
// passing by "> 0" and the combined commands, failing by "< 0", and
// written by the last combined command; the code test, drawn passing by
// "> 0" and failing by "< 0".
std::vector<TrackSite> elongation_sites(const ElongationFamily& f) {
  using enum PassRule;
  const std::string& n = f.name;
  const int lt = f.below, gt = f.above, comb = f.combined, written = f.written;
  return {
      {n + " DC&C OK", false, n + " partial test 2 OK: DC & CSize", false, {comb, written}, {DcCodes, f.codes},
       {{{comb, written}, 5, 4}}, 3, Key::PassFlag, 1, nullptr},
      {n + " DC&C&RB OK", false, n + " global test 3 OK: DC & CSize & RB", true, {lt, gt, comb, written},
       {DcRbCodes, f.codes}, {{{gt}, 8, 2}, {{comb, written}, 6, 2}}, 3, Key::PassFlag, 1, &f.extraction},
      {n + " tst KO", false, n + " global test 3 failed: DC & CSize & RB", true, {}, {}, {{{lt}, 8, 2}}, 3,
       Key::PassFlag, 0, nullptr},
      {f.code_ok, false, f.code_ok_title, false, {lt, gt}, {Codes, f.codes}, {{{gt}, 4, 4}}, 3, Key::PassFlag, 1,
       nullptr},
      {f.code_ko, false, f.code_ko_title, false, {}, {}, {{{lt}, 4, 4}}, 3, Key::PassFlag, 0, nullptr},
  };
}

// The other sites, from the ARK tests on.
std::vector<TrackSite> other_sites() {
  using enum PassRule;
  using enum Key;
  return {
      // ARK: the smaller caliper reduced, the larger enlarged or saturated.
      {"R+E,R+S", false, "ARK possible R+E or R+S:", false, {325, 326}, {Codes, kArkCodes}, {{{326}, 4, 4}}, 3,
       PassFlag, 1, nullptr},
      {"C ARK<0", false, "ARK < 0 test R+R,R+G,G+x,E+x,S+x:", false, {}, {}, {{{325}, 4, 4}}, 3, PassFlag, 0,
       nullptr},
      {"ARK C&RB OK", false, "ARK test OK (R+E or R+S) & RBCmax up/down:", true, {325, 326}, {NotRbCodes, kArkCodes},
       {{{326}, 7, 2}}, 3, PassFlag, 1, nullptr},
      {"ARK C&RB KO", false, "ARK < 0 test (Csize or RBCmax) non ARK", true, {}, {}, {{{325}, 7, 2}}, 3, PassFlag, 0,
       nullptr},
      // The RB and DC flags of the depth-log computation, as they stand.
      {"RBtest<0", false, "RB Negative test", true, {}, {}, {{{321, 323, 326}, 6, 4}, {{354}, 6, 2}}, 3, RbFlag, 0,
       nullptr},
      {"RBtest>0", false, "RB Positive test", true, {}, {}, {{{322, 324, 325}, 6, 4}, {{354}, 5, 4}}, 3, RbFlag, 1,
       nullptr},
      {"DC<", true, "|DC| Negative test", false, {}, {}, {{{321, 323}, 5, 4}}, 3, DcFlag, 0, nullptr},
      {"DC>", true, "|DC| Positive test", false, {}, {}, {{{322, 324}, 5, 4}, {{332, 333, 334, 335}, 4, 4}}, 3,
       DcFlag, 1, nullptr},
      // The DC ladder: one rung per threshold from subplot 11 on, the last
      // with the side of the place, the others without depth scale.
      {"DC>", false, "|DC| > ", false, {350}, {DcReaches, {}}, {{{350}, 11, 2}}, 14, PassFlag, 1, nullptr},
      // Saturation: the calipers against their saturation values, then the
      // saturated classes of the C-size code.
      {"S1&2", false, "S1&2 : C1 & C2 saturated:", false, {}, {}, {{{351}, 10, 4}}, 14, Csize, 110, nullptr},
      {"S1", false, "S1 : C1 saturated:", false, {351}, {C1Saturated, {}}, {{{351}, 13, 4}}, 14, PassFlag, 1, nullptr},
      {"S2", false, "S2 : C2 saturated:", false, {351}, {C2Saturated, {}}, {{{351}, 14, 4}}, 14, PassFlag, 1, nullptr},
      {"Smax", false, "Smax : Cmax saturated:", false, {351}, {Codes, {40, 70, 90, 110}}, {{{351}, 11, 4}}, 14,
       PassFlag, 1, nullptr},
      {"Smin", false, "Smin : Cmin saturated:", false, {351}, {Codes, {100, 110}}, {{{351}, 12, 4}}, 14, PassFlag, 1,
       nullptr},
      {"U1&2", false, "U1&2 : C1 & C2 unsaturated:", false, {351}, {Codes, {10, 20, 30, 50, 60, 80}},
       {{{351}, 16, 2}}, 14, PassFlag, 1, nullptr},
      {"U1or2", false, "U1or2 : C1 or C2 unsaturated:", false, {351}, {NotCodes, {110}}, {{{351}, 15, 4}}, 14,
       PassFlag, 1, nullptr},
      // Cmin against the lower gauge limit: below it in the codes 10 to 40.
      {"Cmin < BS+T", false, "Cmin-BS Negative test", false, {365, 366}, {NotCodes, {10, 20, 30, 40}},
       {{{366}, 5, 2}}, 3, PassFlag, 0, nullptr},
      {"Cmin > BS+T", false, "Cmin-BS  Positive test", false, {}, {}, {{{365}, 5, 4}}, 3, PassFlag, 1, nullptr},
  };
}

// The sites in drawing order; each pair of an "OK" (key 1) and a "KO"
// (key 0) track shares the flags computed at its first site.
const std::vector<TrackSite>& track_sites() {
  static const std::vector<TrackSite> sites = [] {
    std::vector<TrackSite> all;
    for (const auto& part : {elongation_sites(kAse), elongation_sites(kAde), other_sites()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return sites;
}

bool has(const std::vector<int>& cmds, int cmd) {
  for (int c : cmds)
    if (c == cmd) return true;
  return false;
}

// The place of the command in the site, or nullptr when it draws none there.
const Place* place_of(const TrackSite& site, int cmd) {
  for (const Place& place : site.places)
    if (has(place.cmds, cmd)) return &place;
  return nullptr;
}

int key_column(Key key, const TestLogCall& c) {
  switch (key) {
    case Key::PassFlag: return c.iflag;
    case Key::RbFlag: return c.irb;
    case Key::DcFlag: return c.idc;
    case Key::Csize: return c.icsize;
  }
  return c.iflag;
}

// The label text with a number in fixed point with one decimal, as narrow
// as it goes: "DC>" and 2.9 give "DC>2.9".
std::string label_with(const std::string& text, float value) { return text + real2str(value, 1, 50); }

// One test track: where it is drawn, under which label and console title,
// and the code that its retained lines hold in their key column.
struct TestTrack {
  int isub, ix, iside;
  std::string label;
  std::string title;
  int key, value;
};

// The frame with the track's label, then its retained lines packed into
// the work columns, reported on the console and marked. A window without
// width or height skips the track with a warning.
void draw_test_track(const TestTrack& t, const TestLogCall& c) {
  if (!frame_track(kTstPlotId, t.title, t.isub, t.ix, t.iside, padded(t.label, kLabelLength))) return;
  mark_key_lines({t.title}, t.key, t.value, c.i1, c.n);
}

// The ladder: for each threshold in rising order, the lines whose
// calipers differ by at least the threshold, in a track labelled with it.
void dc_ladder(const TrackSite& site, const TestLogCall& c) {
  const Place& first = site.places.front();
  const std::array<float, 9> dct0 = dc_thresholds(wellpara.cdiff);
  const int rungs = static_cast<int>(dct0.size());
  for (int k = 0; k < rungs; ++k) {
    float threshold = dct0[static_cast<std::size_t>(k)];
    set_pass_flags({PassRule::DcReaches, {}, threshold}, c);
    draw_test_track({first.isub + k, site.ix, k == rungs - 1 ? first.iside : 4, label_with(site.label, threshold),
                     site.title + fmt("(1x,f10.3)", {threshold}), key_column(site.key, c), site.value},
                    c);
  }
}

void run_site(const TrackSite& site, const TestLogCall& c) {
  if (site.needs_lrb && !c.lrb) return;
  if (site.test.rule == PassRule::DcReaches) {
    if (has(site.flag_cmds, c.cmd)) dc_ladder(site, c);
    return;
  }
  if (has(site.flag_cmds, c.cmd)) set_pass_flags(site.test, c);
  const Place* place = place_of(site, c.cmd);
  if (place == nullptr) return;
  std::string label = site.with_cdiff ? label_with(site.label, wellpara.cdiff) : site.label;
  draw_test_track({place->isub, site.ix, place->iside, label, site.title, key_column(site.key, c), site.value}, c);
  if (site.extraction != nullptr && site.extraction->cmd == c.cmd)
    write_extraction(*site.extraction, c.iflag, c.i1, c.i2);
}

// A window of data lines, as a plot command computes it; commands that
// come without one (those that only register) find none.
bool window_of_lines(const TestLogCall& c) {
  return c.i1 >= 1 && c.i1 <= c.i2 && c.i2 <= MXWDLINES && c.n == c.i2 - c.i1 + 1;
}

}  // namespace

// Every site is passed in table order; a command that is not one of the
// test commands passes them all without effect.
void log_azcm_tst_plot(int iflag, int icsize, int idc, int irb, int i1, int i2, int n, const FArray<int, 1, 2>& JCC,
                       bool lrb, int cmd) {
  ssubinfo2(kTstPlotId.name, kTstPlotId.version, kTstPlotId.date);
  const TestLogCall call{iflag, icsize, idc, irb, i1, i2, n, JCC, lrb, cmd};
  if (window_of_lines(call))
    for (const TrackSite& site : track_sites()) run_site(site, call);
  ssubexitinfo(kTstPlotId.name, kTstPlotId.version, kTstPlotId.date);
}
