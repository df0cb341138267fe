// The plot attribute setters: the protocol of the interaction codes for
// every setter, their value checks, notes and dialogues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/iocom.h"
#include "plot/attribute_setters.h"
#include "support/drawing_fixture.h"
#include "support/transcript.h"

namespace {

// A member of the attribute record, integer or real, seen as a float.
struct Member {
  // Only one of the two pointers is set, by whichever constructor ran; get and set choose the path
  // by testing i.
  int Plt2blk::*i = nullptr;
  float Plt2blk::*f = nullptr;
  Member(int Plt2blk::*m) : i(m) {}
  Member(float Plt2blk::*m) : f(m) {}
  // Reads the member of the global record plt2blk; an integer member is widened to float.
  float get() const { return i ? static_cast<float>(plt2blk.*i) : plt2blk.*f; }
  void set(float v) const {
    // static_cast truncates toward zero, so an integer member receives 3.7f as 3.
    if (i) plt2blk.*i = static_cast<int>(v);
    else plt2blk.*f = v;
  }
};

// Adapts a setter taking T& to the shared float& signature, so integer and real setters fit one
// table. The value round-trips through T both ways, so an integer setter sees a truncated float.
template <typename T, void (*F)(T&, int)>
void as_float(float& value, int inter) {
  T v = static_cast<T>(value);
  F(v, inter);
  value = static_cast<float>(v);
}

// How a setter follows the protocol of the interaction codes.
enum class Kind { Colour, Plain, Sending, Marker };

// One parameterised case. The test picks its expected value from stored, caller or initial by the
// row's source, and for sending setters compares the device call of operation sent.
struct Setter {
  const char* name;
  void (*call)(float& value, int inter);
  Member member;
  Kind kind;
  float stored;   // put in the record before each call
  float caller;   // passed by the caller
  float initial;  // the default
  const char* prompt;
  DeviceCall::Op sent;  // what a sending setter hands to the device
};

// googletest's printing hook, so a failing parameter shows as the setter's name.
void PrintTo(const Setter& s, std::ostream* os) { *os << s.name; }

// Filler for the setters that do not send; sent is read only for Kind::Sending, so this value is
// never compared.
const DeviceCall::Op kNone = DeviceCall::Op::Open;

// Colour setters use Kind::Colour, line width, text font and text size send to the device, and
// symbol size and type follow the marker protocol.
const Setter kSetters[] = {
    {"slinecolor", as_float<int, slinecolor>, &Plt2blk::ICOLLINE, Kind::Colour, 5, 3, 1, "color number", kNone},
    {"sfillcolor", as_float<int, sfillcolor>, &Plt2blk::ICOLFILL, Kind::Colour, 5, 3, 8, "your choice", kNone},
    {"stextcolor", as_float<int, stextcolor>, &Plt2blk::ICOLTEXT, Kind::Colour, 5, 3, 1, "your choice", kNone},
    {"sfillstyle", as_float<int, sfillstyle>, &Plt2blk::IFILLSTYLE, Kind::Plain, 0, 0, 1, "your choice", kNone},
    {"stextalign", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, Kind::Plain, 2, 3, -1, "value of just", kNone},
    {"stextangle", as_float<float, stextangle>, &Plt2blk::ATEXT, Kind::Plain, 30, 45, 0, "text angle in degrees",
     kNone},
    {"slinewidth", as_float<float, slinewidth>, &Plt2blk::WLINE, Kind::Sending, 0.05f, 0.1f, 0.02f,
     "line thickness in cm", DeviceCall::Op::LineWidth},
    {"stextfont", as_float<int, stextfont>, &Plt2blk::IFONTTEXT, Kind::Sending, 5, 3, 1, "your choice",
     DeviceCall::Op::TextFont},
    {"stextsize", as_float<float, stextsize>, &Plt2blk::HTEXT, Kind::Sending, 0.3f, 0.7f, 0.5f, "text height in cm",
     DeviceCall::Op::TextSize},
    {"ssymbolsize", as_float<float, ssymbolsize>, &Plt2blk::SSYMB, Kind::Marker, 0.2f, 0.3f, 0.4f,
     "symbol size in cm", kNone},
    {"ssymboltype", as_float<int, ssymboltype>, &Plt2blk::ITYPSYMB, Kind::Marker, 5, 3, 1, "symbol number", kNone},
};

// One row of the protocol: where the value comes from, whether the
// dialogue opens, whether the value is stored and sent (by the setters
// that send, with the plot file open), and the warning.
enum class From { Caller, Stored, Default };
// ClosedFile is the propagation warning for a closed plot file; Code is the refused-code warning
// that prints the inter line.
enum class Warning { None, ClosedFile, Code };

struct CodeRow {
  int code;
  From from;
  bool asked;
  bool stored;
  bool sent;
  Warning closed;  // the warning with the plot file closed
  Warning open;    // the warning with the plot file open
};

using W = Warning;

// Codes 0 and 1 take the caller's value, 2 and 3 the stored one, and 4 and 5 the default. Even
// codes up to 6 open the dialogue, and code 3 only reads. Codes 6 and 7 store nothing and send
// when the file is open, but warn when it is closed. Codes 8 and -1 are refused.
const std::vector<CodeRow> kColourRows = {
    {0, From::Caller, true, true, true, W::None, W::None},
    {1, From::Caller, false, true, true, W::None, W::None},
    {2, From::Stored, true, true, true, W::None, W::None},
    {3, From::Stored, false, false, false, W::None, W::None},
    {4, From::Default, true, true, true, W::None, W::None},
    {5, From::Default, false, true, true, W::None, W::None},
    {6, From::Caller, true, false, true, W::ClosedFile, W::None},
    {7, From::Caller, false, false, true, W::ClosedFile, W::None},
    {8, From::Caller, false, false, false, W::Code, W::Code},
    {-1, From::Caller, false, false, false, W::Code, W::Code},
};

// The other setters open their dialogue on 6 no more.
std::vector<CodeRow> plain_rows() {
  // Index 6 is the row of code 6, because the rows are listed from code 0 upward.
  std::vector<CodeRow> rows = kColourRows;
  rows[6].asked = false;
  return rows;
}

// Markers never send, and code 3 does store here. Codes 6, 7, 8 and -1 are all refused, yet 6 and
// 8 still open the dialogue first.
const std::vector<CodeRow> kMarkerRows = {
    {0, From::Caller, true, true, false, W::None, W::None},
    {1, From::Caller, false, true, false, W::None, W::None},
    {2, From::Stored, true, true, false, W::None, W::None},
    {3, From::Stored, false, true, false, W::None, W::None},
    {4, From::Default, true, true, false, W::None, W::None},
    {5, From::Default, false, true, false, W::None, W::None},
    {6, From::Caller, true, false, false, W::Code, W::Code},
    {7, From::Caller, false, false, false, W::Code, W::Code},
    {8, From::Caller, true, false, false, W::Code, W::Code},
    {-1, From::Caller, false, false, false, W::Code, W::Code},
};

// One instance per entry of kSetters, run on the drawing fixture that records device calls and
// console lines.
class SetterProtocolTest : public DrawingTest, public ::testing::WithParamInterface<Setter> {
 protected:
  // The device calls of one operation.
  std::vector<DeviceCall> sent(DeviceCall::Op op) const {
    // Filters the recorded device calls down to one operation.
    std::vector<DeviceCall> result;
    for (const DeviceCall& c : calls())
      if (c.op == op) result.push_back(c);
    return result;
  }
};

TEST_P(SetterProtocolTest, EveryCodeWithThePlotFileOpenAndClosed) {
  const Setter& s = GetParam();
  const std::vector<CodeRow> rows =
      s.kind == Kind::Colour ? kColourRows : s.kind == Kind::Marker ? kMarkerRows : plain_rows();
  // Each pass resets the record to its startup values and writes the setter's stored value, so no
  // row depends on the rows before it.
  for (bool open : {true, false}) {
    for (const CodeRow& row : rows) {
      SCOPED_TRACE(std::string(open ? "open, code " : "closed, code ") + std::to_string(row.code));
      plt2blk_startup();
      s.member.set(s.stored);
      iocom.lplotopen = open;
      device.calls.clear();
      clear_output();
      input("\n\n\n");  // every dialogue takes the value it offers
      float value = s.caller;
      s.call(value, row.code);

      // For example, slinewidth on code 2 takes the stored 0.05, which must come back in value
      // and, since that row stores, in WLINE.
      const float taken = row.from == From::Caller ? s.caller : row.from == From::Stored ? s.stored : s.initial;
      EXPECT_EQ(value, taken);
      // A row that stores nothing must leave the member at the stored value the test wrote before
      // the call.
      EXPECT_EQ(s.member.get(), row.stored ? taken : s.stored);
      // The prompt appears exactly once when the row opens the dialogue, and never otherwise.
      EXPECT_EQ(count_line(lines(), std::string(" Enter ") + s.prompt), row.asked ? 1 : 0);

      // Exactly one device call is expected, and only from a sending setter on a sending row with
      // the file open; every other combination must send nothing.
      const bool sends = s.kind == Kind::Sending && open && row.sent;
      const std::vector<DeviceCall> sends_seen = s.kind == Kind::Sending ? sent(s.sent) : std::vector<DeviceCall>{};
      EXPECT_EQ(calls().size(), sends ? 1u : 0u);
      // The size guard keeps the index valid; a wrong count has already failed above.
      if (sends && sends_seen.size() == 1) {
        const DeviceCall& c = sends_seen[0];
        // The stored attribute is sent: the width in points, the height in
        // centimetres, the font number.
        const float stored_now = s.member.get();
        const float sent_value = s.sent == DeviceCall::Op::TextFont ? static_cast<float>(c.number) : c.value;
        // For example, slinewidth on code 0 with the file open stores 0.1 and sends 0.1 × 28.35 =
        // 2.835 points.
        EXPECT_FLOAT_EQ(sent_value, s.sent == DeviceCall::Op::LineWidth ? 28.35f * stored_now : stored_now);
      }

      // For example, a colour setter on code 6 warns only with the file closed; on code 8 it warns
      // in both states.
      const Warning warning = open ? row.open : row.closed;
      EXPECT_EQ(count_line(lines(), " TRYING TO PROPAGATE PLOT ATTRIBUTE"), warning == W::ClosedFile ? 1 : 0);
      EXPECT_EQ(output().find(" inter =") != std::string::npos, warning == W::Code);
      // The accepted-range line belongs only to the code warning of non-marker setters.
      EXPECT_EQ(count_line(lines(), " Accepted range = [0,7]"),
                warning == W::Code && s.kind != Kind::Marker ? 1 : 0);
    }
  }
}

// The name generator names each instance after its setter.
INSTANTIATE_TEST_SUITE_P(Setters, SetterProtocolTest, ::testing::ValuesIn(kSetters),
                         [](const auto& info) { return std::string(info.param.name); });

using SetterTest = DrawingTest;

// The warning lines of a refused code and of a closed plot file.
TEST_F(SetterTest, RefusedCodeAndClosedFileWarnings) {
  int icol = 4;
  slinecolor(icol, 8);
  // A refused code leaves the caller's variable as it was.
  EXPECT_EQ(icol, 4);
  // Each name is passed padded as that setter prints it, and the padding width differs from setter
  // to setter.
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("slinecolor          "), " inter =      8",
                                       " Accepted range = [0,7]", " ===> NO ACTION"}));
  clear_output();
  int itype = 3;
  ssymboltype(itype, 9);
  // The marker setter's refusal has no accepted-range line.
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("ssymboltype         "), " inter =    9", " ===> NO ACTION"}));
  clear_output();
  iocom.lplotopen = false;
  float h = 0.7f;
  // Code 7 with the file closed gives the propagation warning instead of sending.
  stextsize(h, 7);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("stextsize  "), " TRYING TO PROPAGATE PLOT ATTRIBUTE",
                                       "  WITH CLOSED PLOT FILE", " ===> NO ACTION"}));
}

// The note of code 5, after the menu head of the setter.
struct NoteCase {
  const char* name;
  void (*call)(float&, int);
  const char* head_name;
  const char* version;
  const char* date;
  std::vector<std::string> note;
};

// Code 5 with the file closed: the first output line, which precedes every head, is skipped. The
// rest must be exactly the head, its rule and the note.
TEST_F(SetterTest, InitialisingNotes) {
  const NoteCase cases[] = {
      {"slinecolor", as_float<int, slinecolor>, "slinecolor", " v3.0", "2020-10-12",
       {" INITIALISING LINE COLOR TO: Black   "}},
      {"sfillcolor", as_float<int, sfillcolor>, "sfillcolor", " v3.0", "2020-10-16",
       {" INITIALISING FILL COLOR TO: Grey20  "}},
      {"sfillstyle", as_float<int, sfillstyle>, "sfillstyle", " v4.0", "2020-10-12",
       {" INITIALISING FILL STYLE TO: filled"}},
      {"slinewidth", as_float<float, slinewidth>, "slinewidth", " v7.0", "2020-10-11",
       {" INITIALISING LINE THICKNESS TO:    0.020 cm"}},
      {"stextcolor", as_float<int, stextcolor>, "stextcolor", " v2.5", "2020-10-12",
       {" INITIALISING TEXT COLOR TO: Black   "}},
      {"stextfont", as_float<int, stextfont>, "stextfont", " v4.0", "2020-10-13",
       {" INITIALISING TEXT FONT TO: 1 = Helvetica"}},
      {"stextsize", as_float<float, stextsize>, "stextsize", " v8.0", "2020-10-12",
       {" INITIALISING TEXT SIZE TO:    0.500 cm"}},
      {"stextalign", as_float<int, stextalign>, "stextalign", " v3.0", "2020-10-12",
       {" INITIALISING TEXT ALIGNMENT TO: -1", " =====> left-bottom trimmed"}},
      {"stextangle", as_float<float, stextangle>, "stextangle", " v3.0", "2020-10-12",
       {" INITIALISING TEXT ANGLE TO: 0.0"}},
      {"ssymbolsize", as_float<float, ssymbolsize>, "ssymbolsize", " v3.0", "2020-10-14",
       {" INITIALISING SYMBOL SIZE (cm) =    0.400"}},
      {"ssymboltype", as_float<int, ssymboltype>, "ssymboltype", " v2.6", "2019-10-04",
       {" INITIALISING SYMBOL TYPE =    1"}},
  };
  iocom.lplotopen = false;
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    clear_output();
    float value = 0.0f;
    c.call(value, 5);
    std::vector<std::string> expected = {submenu_line(c.head_name, c.version, c.date),
                                         " @" + std::string(49, '=')};
    expected.insert(expected.end(), c.note.begin(), c.note.end());
    std::vector<std::string> got = lines();
    // The exact size, asserted, keeps the slice below valid and rules out extra lines.
    ASSERT_EQ(got.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), expected);
  }
}

// Code 1: the caller's value checked and stored; a refused value is
// reported with these lines and replaced.
struct CheckCase {
  const char* label;
  void (*call)(float&, int);
  Member member;
  float in;
  float out;
  std::vector<std::string> warning;  // empty: stored silently
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.label; }

// One instance per CheckCase; PrintTo and the name generator label it by its label.
class SetterCheckTest : public DrawingTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SetterCheckTest, ValueStoredOrReplaced) {
  const CheckCase& c = GetParam();
  // With the file closed no setter sends, so only the check and the stored value are seen.
  iocom.lplotopen = false;
  float value = c.in;
  c.call(value, 1);
  EXPECT_EQ(value, c.out);
  EXPECT_EQ(c.member.get(), c.out);
  // An empty warning list demands no output at all.
  if (c.warning.empty()) EXPECT_EQ(output(), "");
  else EXPECT_TRUE(lines_in_order(lines(), c.warning));
}

// Above the 18 colours of the default table, colour 20 is reset to 1.
const std::vector<std::string> kColourAbove20 = {" trying to set color nb =     20", " when max color nb      =     18",
                                                 " ===> RESET color nb    =      1"};

// Warnings are matched as lines in order, so a case may list only some of them. On code 1 the
// lower limit itself is refused: a 0.01 cm width becomes 0.02. The upper limit 1000 is kept.
// Justifications 4, -8 and 0 are reset to 1, -1 and -1, and no angle is range-checked.
INSTANTIATE_TEST_SUITE_P(
    Checks, SetterCheckTest,
    ::testing::Values(
        CheckCase{"LineColour20", as_float<int, slinecolor>, &Plt2blk::ICOLLINE, 20, 1, kColourAbove20},
        CheckCase{"LineColour19", as_float<int, slinecolor>, &Plt2blk::ICOLLINE, 19, 1,
                  {" trying to set color nb =     19", " ===> RESET color nb    =      1"}},
        CheckCase{"LineColour18", as_float<int, slinecolor>, &Plt2blk::ICOLLINE, 18, 18, {}},
        CheckCase{"LineColour0", as_float<int, slinecolor>, &Plt2blk::ICOLLINE, 0, 0, {}},
        CheckCase{"LineColourNegative", as_float<int, slinecolor>, &Plt2blk::ICOLLINE, -3, 1,
                  {" trying to set color nb =     -3", " when min color nb      = 0", " ===> RESET color nb    =      1"}},
        CheckCase{"TextColour20", as_float<int, stextcolor>, &Plt2blk::ICOLTEXT, 20, 1,
                  {warning_name_line("stextcolor          "), kColourAbove20[0], kColourAbove20[1],
                   kColourAbove20[2]}},
        CheckCase{"FillStyle2", as_float<int, sfillstyle>, &Plt2blk::IFILLSTYLE, 2, 0,
                  {" trying to set style nb =      2", " max style nb =      1", " ===> RESET style nb =      0"}},
        CheckCase{"FillStyle3", as_float<int, sfillstyle>, &Plt2blk::IFILLSTYLE, 3, 1,
                  {" ===> RESET style nb =      1"}},
        CheckCase{"FillStyleNegative", as_float<int, sfillstyle>, &Plt2blk::IFILLSTYLE, -1, 1,
                  {" trying to set nb of style  =     -1", " min style nb = 0", " ===> RESET style nb =      1"}},
        CheckCase{"LineWidthAtLowest", as_float<float, slinewidth>, &Plt2blk::WLINE, 0.01f, 0.02f,
                  {warning_name_line("slinewidth "), " LINE THICKNESS OUT OF RANGE:",
                   "  line thickness (cm) =    0.010", "  min =    0.010", "  max = 1000.000",
                   " ==> RESET line thickness =    0.020"}},
        CheckCase{"LineWidthAtHighest", as_float<float, slinewidth>, &Plt2blk::WLINE, 1000.0f, 1000.0f, {}},
        CheckCase{"LineWidthAboveHighest", as_float<float, slinewidth>, &Plt2blk::WLINE, 1000.5f, 0.02f,
                  {"  line thickness (cm) = 1000.500", " ==> RESET line thickness =    0.020"}},
        CheckCase{"Font17", as_float<int, stextfont>, &Plt2blk::IFONTTEXT, 17, 1,
                  {" trying to set font number =     17", " font number must be in [1,16]",
                   " ===> RESET font number =      1"}},
        CheckCase{"Font0", as_float<int, stextfont>, &Plt2blk::IFONTTEXT, 0, 1, {" ===> RESET font number =      1"}},
        CheckCase{"Font16", as_float<int, stextfont>, &Plt2blk::IFONTTEXT, 16, 16, {}},
        CheckCase{"TextSizeAtLowest", as_float<float, stextsize>, &Plt2blk::HTEXT, 0.02f, 0.02f,
                  {" TEXT HEIGHT (cm) OUT OF RANGE:", "  text height =    0.020", "  min         =    0.020",
                   "  max         = 1000.000", " ==> RESET text height =    0.020"}},
        CheckCase{"TextSizeAboveLowest", as_float<float, stextsize>, &Plt2blk::HTEXT, 0.021f, 0.021f, {}},
        CheckCase{"TextSizeAboveHighest", as_float<float, stextsize>, &Plt2blk::HTEXT, 1000.5f, 0.5f,
                  {"  text height = 1000.500", " ==> RESET text height =    0.500"}},
        CheckCase{"Justification12", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, 12, -1,
                  {" trying to set justif =     12", " justif must be in [-11,11]", " ===> RESET justif =     -1"}},
        CheckCase{"Justification4", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, 4, 1,
                  {" just =      4", " ===> RESET just =      1"}},
        CheckCase{"JustificationMinus8", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, -8, -1,
                  {" just =     -8", " ===> RESET just =     -1"}},
        CheckCase{"Justification0", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, 0, -1,
                  {" just =      0", " ===> RESET just =     -1"}},
        CheckCase{"JustificationMinus11", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, -11, -11, {}},
        CheckCase{"Justification11", as_float<int, stextalign>, &Plt2blk::IJUSTTEXT, 11, 11, {}},
        CheckCase{"AngleMinus45", as_float<float, stextangle>, &Plt2blk::ATEXT, -45.0f, -45.0f, {}},
        CheckCase{"Angle400", as_float<float, stextangle>, &Plt2blk::ATEXT, 400.0f, 400.0f, {}},
        CheckCase{"FilledSquare", as_float<int, ssymboltype>, &Plt2blk::ITYPSYMB, -4, -4, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// NCOLHIGH 4 limits both the colour list and the accepted range to 0..4. Code 2 offers the stored
// 2; the answer 5 is refused and asked again, and 3 is taken.
TEST_F(SetterTest, ColourSetterDialogueListsTheColoursInUse) {
  plt2blk.NCOLHIGH = 4;
  plt2blk.ICOLLINE = 2;
  input("5\n3\n");
  int icol = 0;
  slinecolor(icol, 2);
  EXPECT_EQ(icol, 3);
  EXPECT_EQ(plt2blk.ICOLLINE, 3);
  const std::string rule = " " + std::string(43, '-');
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("slinecolor", " v3.0", "2020-10-12"), rule, "      LINE COLOR", rule,
                                       " current value:      2", " new     value:      2",
                                       " White-bk.................  0", " Black   .................  1",
                                       " Red     .................  2", " Green   .................  3",
                                       " Blue    .................  4", " @" + std::string(49, '@'),
                                       " Enter color number", " inside  [0,4]"}));
  EXPECT_EQ(output().find("Cyan"), std::string::npos);
  // 5 lies beyond the colours in use: refused and asked again.
  EXPECT_EQ(count_line(lines(), " Enter color number"), 2);
}

// Code 4 offers the fill default 8, which exceeds NCOLHIGH 4 and is reduced to 3 before the
// dialogue; the empty answer keeps 3.
TEST_F(SetterTest, ColourDefaultBeyondTheColoursInUseIsReducedBeforeTheDialogue) {
  plt2blk.NCOLHIGH = 4;
  input("\n");
  int icol = 0;
  sfillcolor(icol, 4);
  EXPECT_EQ(icol, 3);
  EXPECT_EQ(plt2blk.ICOLFILL, 3);
  EXPECT_TRUE(lines_in_order(lines(), {" trying to set color nb =      8", " when max color nb      =      4",
                                       " ===> RESET color nb    =      3", "      FILL COLOR",
                                       " new     value:      3", " Enter your choice"}));
  clear_output();
  // Code 5 prints its note first and then applies the same reduction.
  sfillcolor(icol, 5);
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALISING FILL COLOR TO: Grey20  ", " trying to set color nb =      8"}));
}

// Code 3 reads the stored 15, which lies above the 4 colours in use: the caller gets 1, while the
// record keeps 15.
TEST_F(SetterTest, ReadingAColourAfterTheNumberOfColoursWasLoweredLeavesTheRecord) {
  plt2blk.ICOLLINE = 15;
  plt2blk.NCOLHIGH = 4;
  int icol = 0;
  slinecolor(icol, 3);
  EXPECT_EQ(icol, 1);
  EXPECT_EQ(plt2blk.ICOLLINE, 15);
  EXPECT_TRUE(lines_in_order(lines(), {" trying to set color nb =     15", " ===> RESET color nb    =      1"}));
}

// In the dialogue both lower limits are accepted without a warning, unlike the code 1 check of the
// width.
TEST_F(SetterTest, DialogueLimitsAreInclusive) {
  input("0.01\n0.02\n");
  float w = 0.0f;
  slinewidth(w, 2);
  float h = 0.0f;
  stextsize(h, 2);
  EXPECT_EQ(plt2blk.WLINE, 0.01f);
  EXPECT_EQ(plt2blk.HTEXT, 0.02f);
  EXPECT_EQ(output().find("WARNING"), std::string::npos);
}

// The answer 8 is refused after the dialogue and reset to 1, and the dialogue opens again offering
// 1, which the empty answer keeps.
TEST_F(SetterTest, JustificationThatNamesNoColumnOpensTheDialogueAgain) {
  input("8\n\n");
  int just = 8;
  stextalign(just, 0);
  EXPECT_EQ(just, 1);
  EXPECT_EQ(plt2blk.IJUSTTEXT, 1);
  EXPECT_TRUE(lines_in_order(lines(), {"           SETTING TEXT ALIGNMENT", "    5<==textstring==6==============>7",
                                       " currently stored   :     -1", " suggested new value:      8",
                                       " Enter value of just", " just =      8", " ===> RESET just =      1",
                                       " suggested new value:      1", " Enter value of just"}));
  EXPECT_EQ(count_line(lines(), " Enter value of just"), 2);
}

// Code 7 neither checks nor stores: the invalid 4 stays with the caller, and the record keeps the
// default -1.
TEST_F(SetterTest, PropagationChecksNothing) {
  iocom.lplotopen = false;
  int just = 4;
  stextalign(just, 7);
  EXPECT_EQ(just, 4);
  EXPECT_EQ(plt2blk.IJUSTTEXT, -1);
  EXPECT_EQ(output().find("just ="), std::string::npos);
}

// Each dialogue, code 2, the stored value offered: its lines in order.
struct DialogueCase {
  const char* name;
  void (*call)(float&, int);
  std::vector<std::string> lines;
};

TEST_F(SetterTest, DialogueLines) {
  const std::string rule = " " + std::string(43, '-');
  const std::string tail = " @" + std::string(49, '@');
  const DialogueCase cases[] = {
      {"sfillstyle", as_float<int, sfillstyle>,
       {rule, "      POLYGON FILL STYLES", rule, " currently stored   :      1", " suggested new value:      1",
        " hollow ....................0", " filled ....................1", tail, " Enter your choice"}},
      {"slinewidth", as_float<float, slinewidth>,
       {rule, "           LINE THICKNESS", rule, " present value in cm .......     0.020", tail,
        " Enter line thickness in cm"}},
      {"stextfont", as_float<int, stextfont>,
       {rule, "                  TEXT FONT", rule, " present value.=      1", " Helvetica...............................1",
        " Times-Roman.............................5", " Symbol-BoldOblique.....................16", tail,
        " Enter your choice"}},
      {"stextsize", as_float<float, stextsize>,
       {rule, "                 TEXT SIZE", rule, " present value in cm ..........     0.500", tail,
        " Enter text height in cm"}},
      {"stextangle", as_float<float, stextangle>,
       {rule, "          TEXT ANGLE (degrees)", rule, " currently stored   :    0.000",
        " suggested new value:    0.000", tail, " Enter text angle in degrees"}},
      {"ssymbolsize", as_float<float, ssymbolsize>,
       {rule, " SYMBOL SIZE (cm):", rule, " currently stored size =    0.400", " ready to  store  size =    0.400", tail,
        " Enter symbol size in cm"}},
      {"ssymboltype", as_float<int, ssymboltype>,
       {rule, " SYMBOL TYPE:", "  Negative number => filled symbol", "  N.B. Symbols also depend on",
        "       polygon & line attributes", rule, " currently stored type =    1", " ready to  store  type =    1", rule,
        " Symbol type ... symbol number", " circle   .................. 0", " square   ..................40",
        " circle   ....... other values", tail, " Enter symbol number"}},
  };
  for (const DialogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    clear_output();
    // An empty answer takes the offered value, so each dialogue ends after a single prompt.
    input("\n");
    float value = 0.0f;
    c.call(value, 2);
    EXPECT_TRUE(lines_in_order(lines(), c.lines));
  }
}

// As in the menu, LWITO(2) off leaves only the head, its rule and the prompt, and the answer is
// still stored.
TEST_F(SetterTest, MarkerDialogueAtOutputLevel2OffIsTheHeadAndThePrompt) {
  iocom.LWITO(2) = false;
  input("0.7\n");
  float s = 0.0f;
  ssymbolsize(s, 2);
  EXPECT_EQ(plt2blk.SSYMB, 0.7f);
  std::vector<std::string> l = lines();
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[1], submenu_line("ssymbolsize", " v3.0", "2020-10-14"));
  EXPECT_EQ(l[3], " Enter symbol size in cm");
}

// Code 102 prints only the 24-line type list, without asking, storing or changing the caller's
// value. Code 200 asks for a type and returns it, but does not store it.
TEST_F(SetterTest, MarkerTypeListAndQuestionWithoutStoring) {
  int itype = 7;
  ssymboltype(itype, 102);
  std::vector<std::string> l = lines();
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l.front(), " circle   .................. 0");
  EXPECT_EQ(l.back(), " circle   ....... other values");
  EXPECT_EQ(itype, 7);
  EXPECT_EQ(plt2blk.ITYPSYMB, 1);

  clear_output();
  input("-4\n");
  itype = 6;
  ssymboltype(itype, 200);
  EXPECT_EQ(itype, -4);
  EXPECT_EQ(plt2blk.ITYPSYMB, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" ready to set type =    6", " Symbol type ... symbol number", " Enter symbol number"}));
  EXPECT_EQ(output().find("currently stored type"), std::string::npos);
  EXPECT_EQ(output().find("WARNING"), std::string::npos);

  // At output level 2 off the list code asks and is then refused.
  clear_output();
  // With LWITO(2) off, code 102 asks and returns the answer 9, then refuses the code, so the
  // record stays at 1.
  iocom.LWITO(2) = false;
  input("9\n");
  ssymboltype(itype, 102);
  EXPECT_EQ(itype, 9);
  EXPECT_EQ(plt2blk.ITYPSYMB, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter symbol number", " inter =  102", " ===> NO ACTION"}));
}

}  // namespace
