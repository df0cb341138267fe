// All plot attributes at once: start-up defaults, propagation to a new
// plot file, and the attribute menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/iocom.h"
#include "plot/attribute_setters.h"
#include "support/drawing_fixture.h"
#include "support/transcript.h"

namespace {

using AttributeMenuTest = DrawingTest;

// The rule printed under every setter's head: a space, an at sign and 49 equals signs.
const std::string kHeadRule = " @" + std::string(49, '=');

TEST_F(AttributeMenuTest, StartUpSetsEveryDefaultThroughItsSetter) {
  iocom.lplotopen = false;
  plt2blk_clear();
  pltcharblk_clear();
  // Code 5 fills the cleared record through each setter with the plot file closed. The copy is
  // then compared with the record plt2blk_startup builds, including all 19 colour slots from 0 to
  // 18.
  splotattributes(5);
  const Plt2blk got = plt2blk;
  plt2blk_startup();
  const Plt2blk& want = plt2blk;
  for (int i = 0; i <= 18; ++i) {
    EXPECT_EQ(got.RED(i), want.RED(i));
    EXPECT_EQ(got.GREEN(i), want.GREEN(i));
    EXPECT_EQ(got.BLUE(i), want.BLUE(i));
  }
  EXPECT_EQ(got.WLINE, want.WLINE);
  EXPECT_EQ(got.HTEXT, want.HTEXT);
  EXPECT_EQ(got.ATEXT, want.ATEXT);
  EXPECT_EQ(got.SSYMB, want.SSYMB);
  EXPECT_EQ(got.NCOLHIGH, want.NCOLHIGH);
  // ICOLLAST is compared with 0, not with the startup record, so code 5 must leave it cleared.
  EXPECT_EQ(got.ICOLLAST, 0);
  EXPECT_EQ(got.LCOLOR, want.LCOLOR);
  EXPECT_EQ(got.ICOLLINE, want.ICOLLINE);
  EXPECT_EQ(got.IFILLSTYLE, want.IFILLSTYLE);
  EXPECT_EQ(got.ICOLFILL, want.ICOLFILL);
  EXPECT_EQ(got.IJUSTTEXT, want.IJUSTTEXT);
  EXPECT_EQ(got.IFONTTEXT, want.IFONTTEXT);
  EXPECT_EQ(got.ICOLTEXT, want.ICOLTEXT);
  EXPECT_EQ(got.ITYPSYMB, want.ITYPSYMB);
  // The notes in the order of the initialisation; the line style says nothing.
  EXPECT_TRUE(lines_in_order(
      lines(), {submenu_line("splotattributes", " v1.0", "2020-10-16"), kHeadRule, " INITIALIZING PLOT ATTRIBUTESS",
                submenu_line("scolortable", " v1.6", "2020-10-14"), " INITIALIZING COLOR TABLE WITH 19 COLORS",
                submenu_line("slinecolor", " v3.0", "2020-10-12"), " INITIALISING LINE COLOR TO: Black   ",
                submenu_line("stextalign", " v3.0", "2020-10-12"), " INITIALISING TEXT ALIGNMENT TO: -1",
                submenu_line("stextangle", " v3.0", "2020-10-12"), " INITIALISING TEXT ANGLE TO: 0.0",
                submenu_line("stextcolor", " v2.5", "2020-10-12"), " INITIALISING TEXT COLOR TO: Black   ",
                submenu_line("sfillcolor", " v3.0", "2020-10-16"), " INITIALISING FILL COLOR TO: Grey20  ",
                submenu_line("sfillstyle", " v4.0", "2020-10-12"), " INITIALISING FILL STYLE TO: filled",
                submenu_line("ssymbolsize", " v3.0", "2020-10-14"), " INITIALISING SYMBOL SIZE (cm) =    0.400",
                submenu_line("ssymboltype", " v2.6", "2019-10-04"), " INITIALISING SYMBOL TYPE =    1",
                submenu_line("slinewidth", " v7.0", "2020-10-11"), " INITIALISING LINE THICKNESS TO:    0.020 cm",
                submenu_line("stextsize", " v8.0", "2020-10-12"), " INITIALISING TEXT SIZE TO:    0.500 cm",
                submenu_line("stextfont", " v4.0", "2020-10-13"), " INITIALISING TEXT FONT TO: 1 = Helvetica"}));
  // Code 5 opens no dialogue, so no prompt is printed.
  EXPECT_EQ(output().find("Enter"), std::string::npos);
}

TEST_F(AttributeMenuTest, PropagationSendsTheStoredDeviceState) {
  plt2blk.WLINE = 0.1f;
  plt2blk.HTEXT = 0.8f;
  plt2blk.IFONTTEXT = 6;
  // With lplotopen left as the fixture sets it, code 7 sends exactly three device calls in this
  // order, taken from the values stored in plt2blk.
  splotattributes(7);
  ASSERT_EQ(calls().size(), 3u);
  EXPECT_EQ(calls()[0].op, DeviceCall::Op::LineWidth);
  // The width is sent in points: 0.1 cm times 28.35 gives 2.835.
  EXPECT_FLOAT_EQ(calls()[0].value, 2.835f);
  EXPECT_EQ(calls()[1].op, DeviceCall::Op::TextSize);
  EXPECT_EQ(calls()[1].value, 0.8f);
  EXPECT_EQ(calls()[2].op, DeviceCall::Op::TextFont);
  EXPECT_EQ(calls()[2].number, 6);
  // Propagation prints only the head, its rule and one note, and no per-setter notes.
  EXPECT_EQ(lines(), (std::vector<std::string>{" @" + std::string(49, '@'),
                                               submenu_line("splotattributes", " v1.0", "2020-10-16"), kHeadRule,
                                               " UPDATING PLOT ATTRIBUTESS"}));
}

TEST_F(AttributeMenuTest, PropagationToAClosedFileIsAnError) {
  iocom.lplotopen = false;
  splotattributes(7);
  // With the file closed nothing is sent: an error replaces the update note.
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("splotattributes     "), " TRYING TO PROPAGATE PLOT ATTRIBUTES",
                                       "  WITH CLOSED PLOT FILE", " ===> NO ACTION"}));
  EXPECT_EQ(output().find("UPDATING"), std::string::npos);
}

TEST_F(AttributeMenuTest, OtherOddCodesDoNothing) {
  // Codes other than 0 (menu), 5 (defaults) and 7 (propagation) must print nothing and send
  // nothing.
  for (int code : {1, 3, 9, -1}) splotattributes(code);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(calls().empty());
}

TEST_F(AttributeMenuTest, MenuLines) {
  // 99 leaves at the first prompt, so the menu appears once.
  input("99\n");
  splotattributes(0);
  const std::string rule = " " + std::string(43, '-');
  // The T marks the source of the settings; on entry the stored values are in use.
  EXPECT_TRUE(lines_in_order(
      lines(), {submenu_line("splotattributes", " v1.0", "2020-10-16"), kHeadRule, rule,
                "          SETTING PLOT ATTRIBUTES", rule, " GET SETTINGS", "  from currently stored..... 1 T",
                "  from initialisation....... 1 F", rule, " LINE ATTRIBUTES:", "  thickness ................10",
                "  style ....................11", "  color ....................12", " POLYGON FILL ATTRIBUTES:",
                "  interior style ...........20", "  interior color ...........21", " TEXT ATTRIBUTES:",
                "  font .....................30", "  size .....................31", "  justification ............32",
                "  angle ....................33", "  color ....................34", " SYMBOL ATTRIBUTES:",
                "  type .....................40", "  size .....................41", " COLOR:",
                "  color table ..............50", rule, " EXIT THIS SET UP  .........99",
                " @" + std::string(49, '@'), " Enter your choice"}));
}

TEST_F(AttributeMenuTest, AtOutputLevel2OffOnlyTheHeadComesBeforeTheQuestion) {
  // With LWITO(2) off the menu body is hidden. The input chooses item 12 (line colour), answers
  // colour 4 and leaves with 99.
  iocom.LWITO(2) = false;
  input("12\n4\n99\n");
  splotattributes(0);
  EXPECT_EQ(plt2blk.ICOLLINE, 4);
  std::vector<std::string> l = lines();
  ASSERT_GE(l.size(), 4u);
  // l[0] is the line that precedes every head, so the head is l[1] and the question comes right
  // after its rule, at l[3].
  EXPECT_EQ(l[1], submenu_line("splotattributes", " v1.0", "2020-10-16"));
  EXPECT_EQ(l[3], " Enter your choice");
  EXPECT_EQ(output().find("SETTING PLOT ATTRIBUTES"), std::string::npos);
}

TEST_F(AttributeMenuTest, InitialParametersResetAnAttributeBeforeItsDialogue) {
  plt2blk.ICOLLINE = 5;
  // 1 opens the source question and n picks the initial parameters. Item 12 then starts its
  // dialogue from the default colour 1, and the empty answer keeps it.
  input("1\nn\n12\n\n99\n");
  splotattributes(0);
  EXPECT_EQ(plt2blk.ICOLLINE, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" whether to use current(1) or initial(0) parameters ?",
                                       "  from currently stored..... 1 F", "  from initialisation....... 1 T",
                                       " current value:      5", " new     value:      1"}));

  // A new entry starts from the stored values again.
  plt2blk.ICOLLINE = 5;
  // A new call to splotattributes starts from the stored values again, so the empty answer keeps
  // 5.
  clear_output();
  input("12\n\n99\n");
  splotattributes(0);
  EXPECT_EQ(plt2blk.ICOLLINE, 5);
  EXPECT_TRUE(lines_in_order(lines(), {"  from currently stored..... 1 T", " new     value:      5"}));
}

TEST_F(AttributeMenuTest, EveryItemReachesItsSetter) {
  // Each item's dialogue, answered with a new value.
  input("10\n0.3\n20\n0\n21\n9\n30\n7\n31\n0.9\n32\n-6\n33\n15\n34\n2\n40\n-3\n41\n0.6\n11\n77\n99\n");
  splotattributes(0);
  EXPECT_EQ(plt2blk.WLINE, 0.3f);
  EXPECT_EQ(plt2blk.IFILLSTYLE, 0);
  EXPECT_EQ(plt2blk.ICOLFILL, 9);
  EXPECT_EQ(plt2blk.IFONTTEXT, 7);
  EXPECT_EQ(plt2blk.HTEXT, 0.9f);
  EXPECT_EQ(plt2blk.IJUSTTEXT, -6);
  EXPECT_EQ(plt2blk.ATEXT, 15.0f);
  EXPECT_EQ(plt2blk.ICOLTEXT, 2);
  EXPECT_EQ(plt2blk.ITYPSYMB, -3);
  EXPECT_EQ(plt2blk.SSYMB, 0.6f);
  // Item 11 asks nothing: 77 is taken as a menu answer and shows the menu again.
  EXPECT_EQ(count_line(lines(), " New value =            77"), 1);
  // The width and the font and height went to the open plot file.
  std::vector<DeviceCall::Op> ops;
  for (const DeviceCall& c : calls()) ops.push_back(c.op);
  // Only the three sending items reach the device, once each, in the order they were answered: 10,
  // then 30, then 31.
  EXPECT_EQ(ops, (std::vector<DeviceCall::Op>{DeviceCall::Op::LineWidth, DeviceCall::Op::TextFont,
                                              DeviceCall::Op::TextSize}));
}

TEST_F(AttributeMenuTest, ColourTableItemWithStoredOrInitialValues) {
  // The stored 7.0 differs from the default, so RED(2) shows whether the table was reinitialised.
  plt2blk.RED(2) = 7.0f;
  // 50 opens the colour table, the first 99 leaves it and the second leaves the menu.
  input("50\n99\n99\n");
  splotattributes(0);
  EXPECT_EQ(plt2blk.RED(2), 7.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" SETTING COLOR TABLE"}));
  EXPECT_EQ(output().find("INITIALIZING COLOR TABLE"), std::string::npos);

  clear_output();
  input("1\nn\n50\n99\n99\n");
  splotattributes(0);
  // After the initial parameters are chosen, item 50 first reinitialises the table, so RED(2) is
  // back at its default of 100.
  EXPECT_EQ(plt2blk.RED(2), 100.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALIZING COLOR TABLE WITH 19 COLORS", " SETTING COLOR TABLE"}));
}

}  // namespace
