// The plot attribute setters: one table each, all run by the one setter
// protocol (plot/setter_protocol.h).
#include "plot/attribute_setters.h"

#include "console/textlen.h"
#include "plot/conversions.h"
#include "plot/device.h"
#include "plot/setter_protocol.h"

namespace {

// Every dialogue heading below is framed by this 43-dash rule, the same width as the rule of the
// attribute menu, so the setter screens line up with the menu screen.
const std::string kRule(43, '-');

// The colour index check of the three colour setters.
const IndexCheck kColourCheck{"trying to set color nb =", "when max color nb      =", "trying to set color nb =",
                              "when min color nb      = 0", "===> RESET color nb    =",
                              [] { return plt2blk.NCOLHIGH; }, true};

// A colour setter: the default colour named in its note, the colour check,
// and a dialogue that lists the colours in use.
SetterTable<int> colour_setter(const RoutineId& id, int Plt2blk::*member, int initial, const char* note,
                              const char* title, const char* prompt) {
  // C++20 designated initialisers must follow the declaration order of SetterTable's fields, so
  // any field added here keeps that order. All three colour tables share the colour check, the
  // Colour kind, the two labels and a required prompt with zero bounds; they differ only in id,
  // member, default, note, title and prompt text.
  return {.id = id,
          .kind = SetterKind::Colour,
          .member = member,
          .initial = initial,
          .note = {{note}, NoteValue::ColourName},
          .check = kColourCheck,
          .dialogue = {.heading = {kRule, title, kRule},
                       .stored_label = "current value:",
                       .value_label = "new     value:"},
          .prompt = {prompt, true, 0, 0}};
}

// The table names this as its send routine. It reads plt2blk.WLINE at the moment it is called, so
// it sends whatever thickness the member holds then. Unlike the font and size senders, it first
// converts that length in centimetres with lengthcm2de into the value given to intslinewidth.
void send_line_width() {
  float wdev = 0.0f;
  lengthcm2de(wdev, plt2blk.WLINE);
  intslinewidth(wdev);
}

// The font index goes to the device unconverted; the range check keeps it in 1 to 16.
void send_text_font() { intstextfont(plt2blk.IFONTTEXT); }

// The text height is sent as stored, with no conversion from centimetres, unlike the line width.
void send_text_size() { intstextsize(plt2blk.HTEXT); }

// Line and text colour start at 1 and fill colour at 8. Each value is checked against
// plt2blk.NCOLHIGH, read through the lambda at the time of the check, so a colour table changed
// later moves the upper limit.
const SetterTable<int> kSlinecolor = colour_setter({padded("slinecolor", 20), " 3.0", "2020-10-12"},
                                                  &Plt2blk::ICOLLINE, 1, "INITIALISING LINE COLOR TO:",
                                                  "     LINE COLOR", "color number");

const SetterTable<int> kSfillcolor = colour_setter({padded("sfillcolor", 20), " 3.0", "2020-10-16"},
                                                  &Plt2blk::ICOLFILL, 8, "INITIALISING FILL COLOR TO:",
                                                  "     FILL COLOR", "your choice");

const SetterTable<int> kStextcolor = colour_setter({padded("stextcolor", 20), " 2.5", "2020-10-12"},
                                                  &Plt2blk::ICOLTEXT, 1, "INITIALISING TEXT COLOR TO:",
                                                  "TEXT COLOR", "your choice");

// The style check's upper limit is the constant 1, and the prompt's bounds are 0 and 1, matching
// the two listed choices: 2 exceeds the maximum and -1 falls below the minimum of 0.
const SetterTable<int> kSfillstyle{
    .id = {padded("sfillstyle", 20), " 4.0", "2020-10-12"},
    .kind = SetterKind::Plain,
    .member = &Plt2blk::IFILLSTYLE,
    .initial = 1,
    .note = {{"INITIALISING FILL STYLE TO: filled"}},
    .check = IndexCheck{"trying to set style nb =", "max style nb =", "trying to set nb of style  =",
                        "min style nb = 0", "===> RESET style nb =", [] { return 1; }, false},
    .dialogue = {.heading = {kRule, "     POLYGON FILL STYLES", kRule},
                 .stored_label = "currently stored   :",
                 .value_label = "suggested new value:",
                 .choices = {"hollow ....................0", "filled ....................1"}},
    .prompt = {"your choice", true, 0, 1}};

// The check and the prompt share the bounds 0.01 and 1000 cm. The check's last number, 0.02,
// equals the default, as the check's last number of the text size table equals its default of 0.5.
const SetterTable<float> kSlinewidth{
    .id = {padded("slinewidth", 11), " 7.0", "2020-10-11"},
    .kind = SetterKind::Plain,
    .member = &Plt2blk::WLINE,
    .initial = 0.02f,
    .note = {{"INITIALISING LINE THICKNESS TO:"}, NoteValue::ValueInCm},
    .check = RealRangeCheck{"LINE THICKNESS OUT OF RANGE:", " line thickness (cm) =", " min =", " max =", 0.01f,
                            1000.0f, 0.02f, 0.02f, "==> RESET line thickness ="},
    .dialogue = {.heading = {kRule, "          LINE THICKNESS", kRule}, .value_label = "present value in cm ....... "},
    .prompt = {"line thickness in cm", true, 0.01f, 1000.0f},
    .send = send_line_width};

// The sixteen choices are listed in order, so the chosen number is both the range-checked value
// and the position of the font name; 17 or 0 fall outside [1,16].
const SetterTable<int> kStextfont{
    .id = {padded("stextfont", 20), " 4.0", "2020-10-13"},
    .kind = SetterKind::Plain,
    .member = &Plt2blk::IFONTTEXT,
    .initial = 1,
    .note = {{"INITIALISING TEXT FONT TO: 1 = Helvetica"}},
    .check = IntRangeCheck{"trying to set font number =", "font number must be in [1,16]", 1, 16, 1,
                           "===> RESET font number ="},
    .dialogue = {.heading = {kRule, "                 TEXT FONT", kRule},
                 .value_label = "present value.=",
                 .choices = {"Helvetica...............................1", "Helvetica-Bold..........................2",
                             "Helvetica-Oblique.......................3", "Helvetica-BoldOblique...................4",
                             "Times-Roman.............................5", "Times-Bold..............................6",
                             "Times-Italic............................7", "Times-BoldItalic........................8",
                             "Courier.................................9", "Courier-Bold...........................10",
                             "Courier-Oblique........................11", "Courier-BoldOblique....................12",
                             "Symbol.................................13", "Symbol-Bold............................14",
                             "Symbol-Oblique.........................15", "Symbol-BoldOblique.....................16"}},
    .prompt = {"your choice", true, 1, 16},
    .send = send_text_font};

// Text height is bounded below by 0.02 cm, twice the smallest line thickness, and above by 1000 cm
// in both the check and the prompt.
const SetterTable<float> kStextsize{
    .id = {padded("stextsize", 11), " 8.0", "2020-10-12"},
    .kind = SetterKind::Plain,
    .member = &Plt2blk::HTEXT,
    .initial = 0.5f,
    .note = {{"INITIALISING TEXT SIZE TO:"}, NoteValue::ValueInCm},
    .check = RealRangeCheck{"TEXT HEIGHT (cm) OUT OF RANGE:", " text height =", " min         =",
                            " max         =", 0.02f, 1000.0f, 0.02f, 0.5f, "==> RESET text height ="},
    .dialogue = {.heading = {kRule, "                TEXT SIZE", kRule},
                 .value_label = "present value in cm .......... "},
    .prompt = {"text height in cm", true, 0.02f, 1000.0f},
    .send = send_text_size};

// A value passes two tests in turn: the range check, then the replacement list. For example, 8
// lies in [-11,11] and is then replaced by 1, while -4 becomes -1; the sign is kept, so trimming
// of blanks is unchanged. Because 0 also maps to -1, the default is the only zero-free outcome for
// an empty alignment.
const SetterTable<int> kStextalign{
    .id = {padded("stextalign", 20), " 3.0", "2020-10-12"},
    .kind = SetterKind::Plain,
    .member = &Plt2blk::IJUSTTEXT,
    .initial = -1,
    .note = {{"INITIALISING TEXT ALIGNMENT TO: -1", "=====> left-bottom trimmed"}},
    .check = IntRangeCheck{"trying to set justif =", "justif must be in [-11,11]", -11, 11, -1,
                           "===> RESET justif ="},
    // The codes that name no column.
    .recheck = ReplacedValuesCheck{"just =", "===> RESET just =", {{0, -1}, {-4, -1}, {-8, -1}, {4, 1}, {8, 1}}},
    .dialogue = {.heading = {kRule, "          SETTING TEXT ALIGNMENT", kRule, " |just| indicates where the x,y point",
                             "      is relative to the textstring", " if just < 0 leading and trailing blanks",
                             "      will be ignored", "", "   9              10              11",
                             "   |---------------|---------------|", "   5<==textstring==6==============>7",
                             "   |---------------|---------------|", "   1               2               3", "",
                             kRule},
                 .stored_label = "currently stored   :",
                 .value_label = "suggested new value:"},
    .prompt = {"value of just", true, -11, 11}};

// This table has no check and no recheck, and its prompt carries only its text, so any angle in
// degrees is stored as given.
const SetterTable<float> kStextangle{
    .id = {padded("stextangle", 20), " 3.0", "2020-10-12"},
    .kind = SetterKind::Plain,
    .member = &Plt2blk::ATEXT,
    .initial = 0.0f,
    .note = {{"INITIALISING TEXT ANGLE TO: 0.0"}},
    .dialogue = {.heading = {kRule, "         TEXT ANGLE (degrees)", kRule},
                 .stored_label = "currently stored   :",
                 .value_label = "suggested new value:"},
    .prompt = {"text angle in degrees"}};

// The symbol size has no range check, and its note uses the plain value form rather than the
// centimetre form, although the prompt asks for centimetres. The dialogue body appears only at
// level 2.
const SetterTable<float> kSsymbolsize{
    .id = {padded("ssymbolsize", 20), " 3.0", "2020-10-14"},
    .kind = SetterKind::Marker,
    .member = &Plt2blk::SSYMB,
    .initial = 0.4f,
    .note = {{"INITIALISING SYMBOL SIZE (cm) ="}, NoteValue::Value},
    .dialogue = {.heading = {kRule, "SYMBOL SIZE (cm):", kRule},
                 .stored_label = "currently stored size =",
                 .value_label = "ready to  store  size =",
                 .body_at_level_2_only = true},
    .prompt = {"symbol size in cm"}};

// No check or recheck is set, so any integer, negative ones included, is stored. The heading
// states that a negative number selects a filled symbol. This is the only table that sets
// int_width, list_only_code 102, ask_only_code 200 and a separate label for the ask-only path,
// adding codes to the 2, 4, 5 and 7 used by the attribute menu.
const SetterTable<int> kSsymboltype{
    .id = {padded("ssymboltype", 20), " 2.6", "2019-10-04"},
    .kind = SetterKind::Marker,
    .member = &Plt2blk::ITYPSYMB,
    .initial = 1,
    .note = {{"INITIALISING SYMBOL TYPE ="}, NoteValue::Value},
    .dialogue = {.heading = {kRule, "SYMBOL TYPE:", " Negative number => filled symbol", " N.B. Symbols also depend on",
                             "      polygon & line attributes", kRule},
                 .stored_label = "currently stored type =",
                 .value_label = "ready to  store  type =",
                 .trailer = {kRule, "Symbol type ... symbol number"},
                 .choices = {"circle   .................. 0", "circle   .................. 1",
                             "circle   .................. 2", "triangle .................. 3",
                             "square   .................. 4", "pentagon .................. 5",
                             "hexagon  .................. 6", "heptagon .................. 7",
                             "octogon  .................. 8", "enneagon .................. 9",
                             "   .     ................. 10", "   -     ................. 11",
                             "   |     ................. 12", "   +     ................. 13",
                             "   x     ................. 14", "   *     ................. 15",
                             "   *     ................. 16", "   *     ................. 17",
                             "circle . ................. 20", "circle - ................. 21",
                             "circle | ................. 22", "circle + ................. 23",
                             "square   ..................40", "circle   ....... other values"},
                 .body_at_level_2_only = true},
    .prompt = {"symbol number"},
    .int_width = 4,
    .list_only_code = 102,
    .ask_only_code = 200,
    .ask_only_label = "ready to set type ="};

}  // namespace

// Each public setter hands its table, the caller's variable by reference and the inter code to
// run_setter. A value the protocol writes back therefore reaches the caller's variable, and the
// scratch variables of the attribute menu receive it too.
void slinecolor(int& icol, int inter) { run_setter(kSlinecolor, icol, inter); }
void sfillcolor(int& icol, int inter) { run_setter(kSfillcolor, icol, inter); }
void sfillstyle(int& istyle, int inter) { run_setter(kSfillstyle, istyle, inter); }
void slinewidth(float& w, int inter) { run_setter(kSlinewidth, w, inter); }
void stextcolor(int& icol, int inter) { run_setter(kStextcolor, icol, inter); }
void stextfont(int& ifont, int inter) { run_setter(kStextfont, ifont, inter); }
void stextsize(float& h, int inter) { run_setter(kStextsize, h, inter); }
void stextalign(int& just, int inter) { run_setter(kStextalign, just, inter); }
void stextangle(float& deg, int inter) { run_setter(kStextangle, deg, inter); }
void ssymbolsize(float& s, int inter) { run_setter(kSsymbolsize, s, inter); }
void ssymboltype(int& itype, int inter) { run_setter(kSsymboltype, itype, inter); }
