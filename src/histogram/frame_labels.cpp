// The eight frame labels of a histogram, each a text with a draw switch, and
// the count label written at completion.
#include <array>

#include "console/numtext.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "histogram/histogram.h"
#include "histogram/setter_skeleton.h"

namespace {

// The routine identities that head this file's error frames, one for the dialogue and one for the
// count label.
const RoutineId kShstlabel{"shstlabel  ", " 2.1", "2015-02-17"};
const RoutineId kShstlabntot{"shstlabntot", " 1.0", "2013-04-30"};

// The label the dialogue falls back on when it is given no valid number.
constexpr int kFallbackLabel = 6;

// One row of the label defaults: the text and its draw switch, 0 or 1.
struct LabelDefault {
  const char* text;
  int on;
};

// Labels 1 to 8 as codes 4 and 5 set them.
constexpr std::array<LabelDefault, MXHSTLAB> kLabelDefaults{{
    {"East", 1}, {"North", 1}, {"---", 0}, {"---", 0}, {"X-Axis", 1}, {"---", 0}, {"---", 0}, {"N", 0}}};

// Where the frame drawing puts each label.
constexpr std::array<const char*, 10> kPositions{
    "| ROSE DIAGRAM: |    X-Y BOX:   |", "| 7     2     6 |       6       |", "|       |       |   |-------|   |",
    "|  3----|----1  | 8 |       | 8 |", "|       |       |   |-------|   |", "| 8     4     5 |       5       |",
    "|                               |", "|          5: X axis            |", "|          8: Y axis            |",
    "|          6: N = Ntotal        |"};

// The working values; the text keeps the caller's length.
struct LabelWork {
  // The working label text; every text written here is padded to this string's length, so the
  // caller's length survives.
  std::string text;
  // The draw switch, 0 or 1 once checked.
  int ion;
  // The label number, brought into 1..8 by the entry hook before any hook indexes with it.
  int ilab;
};

// Label numbers 1 to MXHSTLAB (8) are valid: 0 and 9 are refused.
bool label_number_valid(int ilab) { return ilab >= 1 && ilab <= MXHSTLAB; }

FmtItems label_range_line() { return {"outside [", 1, ",", MXHSTLAB, "]"}; }

// The menu choices 1 to 3 shown here are the ones label_answer handles; 99 leaves.
void label_menu_body(const LabelWork& w, int nb) {
  hst_rule(43);
  hst_line({"HISTOGRAM LABELS SETTING"});
  hst_rule(43);
  hst_line({"histogram nb =", nb});
  hst_line({"current number of histograms =", blkhst8.NBHST0});
  hst_line({"maximum number of histograms =", MXHST});
  hst_rule(43);
  hst_line({"POSITIONS <-> INDEX:"});
  hst_rule(43);
  for (const char* line : kPositions) hst_line({line});
  hst_rule(43);
  hst_line({"label index...........1", w.ilab});
  hst_line({"label text............2", w.text});
  hst_line({"draw label (0/1)......3", w.ion});
  hst_rule(43);
  hst_line({"EXIT ................99"});
}

// Each answer changes one working value; choices other than 1 to 3 change nothing.
void label_answer(LabelWork& w, int, int choice) {
  int ierr = 0;
  switch (choice) {
    case 1: hst_ask_bounded(w.ilab, "label index", 1, MXHSTLAB); break;
    case 2: {
      // The current text, copied before inchardef writes w.text, is offered as the default answer.
      const std::string shown = w.text;
      inchardef(w.text, "text to draw", shown, ierr);
      break;
    }
    case 3: hst_ask_bounded(w.ion, "whether to draw label (0=no/1=yes)", 0, 1); break;
    default: break;
  }
}

// The defaults, load and store hooks index kLabelDefaults and the store by w.ilab, so they depend
// on entry having put it in 1..8.
const HstSetter<LabelWork> kLabel{
    .id = kShstlabel,
    .number_lines = HstNumberLines::Label,
    .entry =
        [](LabelWork& w, int nb, int& code) {
          if (label_number_valid(w.ilab)) return;
          const int given = w.ilab;
          // A refused number, say 9, becomes label 6, the count label.
          w.ilab = kFallbackLabel;
          hst_error(kShstlabel, {{"histogram nb =", nb},
                                 {"label number =", given},
                                 label_range_line(),
                                 {"==> label number reset to =", w.ilab}},
                    2);
          // An even code opens the dialogue so that the replaced number can be corrected.
          code = 2;
        },
    .note = [](const LabelWork&, int) -> FmtItems { return {"INITIALIZING HISTOGRAM FRAME: label"}; },
    .defaults =
        [](LabelWork& w, int) {
          // Label k is row k - 1: label 5 gives "X-Axis", drawn.
          const LabelDefault& d = kLabelDefaults[static_cast<std::size_t>(w.ilab - 1)];
          w.text = padded(d.text, w.text.size());
          w.ion = d.on;
        },
    .load =
        [](LabelWork& w, int nb) {
          w.text = padded(blkhst8.LABELHST0(w.ilab, nb), w.text.size());
          // Any nonzero stored switch reads as 1.
          w.ion = blkhst8.ONLABELHST0(w.ilab, nb) != 0 ? 1 : 0;
        },
    .check =
        [](LabelWork& w, int nb, int& code) {
          if (w.ion == 0 || w.ion == 1) return;
          const int given = w.ion;
          w.ion = 0;
          hst_error(kShstlabel, {{"histogram nb   =", nb},
                                 {"label number   =", w.ilab},
                                 {"drawing switch =", given},
                                 {"should be in [0,1]"},
                                 {"==>reset to =", w.ion}});
          // As with the label number, the dialogue opens on a refused switch.
          code = 2;
        },
    .body = label_menu_body,
    .answer = label_answer,
    .store =
        [](LabelWork& w, int nb) {
          blkhst8.ONLABELHST0(w.ilab, nb) = w.ion == 1 ? 1 : 0;
          // Stored as its first 25 characters, blank-padded, whatever the working length.
          blkhst8.LABELHST0(w.ilab, nb) = padded(w.text, HSTLABLEN);
        }};

}  // namespace

void shstlabel(std::string& text, int& ion, int& ilab, int nb, int inter) {
  LabelWork w{text, ion, ilab};
  // When the run gives false, the caller's three values stay as given.
  if (!run_hst_setter(kLabel, w, nb, inter)) return;
  text = w.text;
  ion = w.ion;
  ilab = w.ilab;
}

void shstlabntot(int ilab, int nb) {
  if (hst_number_refused(kShstlabntot, nb, HstNumberLines::Label, "==> NO ACTION")) return;
  // A label number outside 1..8 is reported and nothing is written.
  if (!label_number_valid(ilab)) {
    hst_error(kShstlabntot,
              {{"histogram nb =", nb}, {"label number =", ilab}, label_range_line(), {"==> NO ACTION"}}, 2);
    return;
  }
  // A 32-bit count has at most 11 characters, so the label never exceeds 25.
  blkhst8.LABELHST0(ilab, nb) = padded("N = " + intg2str(blkhst8.NTOTHST0(nb), 21), HSTLABLEN);
}
