// The frame labels of a histogram and the count label.
#include <gtest/gtest.h>

#include <string>

#include "histogram_fixture.h"

namespace {

// The routine names as the frame heads hold them, blank-padded to 11 characters.
const std::string kShstlabel = "shstlabel  ";
const std::string kShstlabntot = "shstlabntot";

// Three histograms are in use, as HstSetterTest sets up.
class LabelTest : public HstSetterTest {
 protected:
  // Calls shstlabel with a text of 35 characters; returns the text handed back.
  std::string label(const std::string& text, int& ion, int& ilab, int nb, int inter, std::size_t length = 35) {
    // The text is padded or cut to the caller's length, and the routine may rewrite it in place.
    std::string t = pad(text, length);
    shstlabel(t, ion, ilab, nb, inter);
    return t;
  }
};

// Code 5 writes the default into this one label only: label 3 becomes "---", while label 4 keeps
// its start-up "-Y". The default is handed back with switch 0 under a single menu head, without a
// dialogue.
TEST_F(LabelTest, InitialisingSetsOneLabelOnly) {
  int ion = 1, ilab = 3;
  std::string text = label("anything", ion, ilab, 2, 5);
  EXPECT_EQ(text, pad("---", 35));
  EXPECT_EQ(ion, 0);
  EXPECT_EQ(blkhst8.LABELHST0(3, 2), pad("---"));
  EXPECT_EQ(blkhst8.LABELHST0(4, 2), pad("-Y"));
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line(kShstlabel, " v2.1", "2015-02-17"), " @" + std::string(49, '='),
                                       " INITIALIZING HISTOGRAM FRAME: label"}));
  EXPECT_EQ(menu_count(kShstlabel), 1);
}

// Code 4 sets the default and then opens the dialogue; Return keeps it, so label 1 goes from its
// start-up "X", not drawn, to "East", drawn.
TEST_F(LabelTest, InitialisingWithTheDialogueShowsTheDefaults) {
  input("\n");
  int ion = 0, ilab = 1;
  label("x", ion, ilab, 1, 4);
  EXPECT_EQ(blkhst8.LABELHST0(1, 1), pad("East"));
  EXPECT_EQ(blkhst8.ONLABELHST0(1, 1), 1);
  EXPECT_TRUE(lines_in_order(lines(), {" HISTOGRAM LABELS SETTING", " POSITIONS <-> INDEX:",
                                       " | ROSE DIAGRAM: |    X-Y BOX:   |", " |          6: N = Ntotal        |",
                                       " label index...........1   1",
                                       " label text............2 " + pad("East", 35),
                                       " draw label (0/1)......3   1", " EXIT ................99"}));
}

// Code 1 stores the caller's text and switch without a word and leaves the 16-character text as it
// was.
TEST_F(LabelTest, VariableNameIsSetSilentlyFromAShortText) {
  int ion = 1, ilab = 5;
  std::string text = label("AzCmax", ion, ilab, 3, 1, 16);
  EXPECT_EQ(text, pad("AzCmax", 16));
  EXPECT_EQ(blkhst8.LABELHST0(5, 3), pad("AzCmax"));
  EXPECT_EQ(blkhst8.ONLABELHST0(5, 3), 1);
  EXPECT_TRUE(output().empty());
}

// Stored as its first 25 characters; read back into a longer text padded,
// into a shorter one cut to the caller's length.
TEST_F(LabelTest, TextIsCutToTheStoreAndToTheCaller) {
  // Code 1 stores the first 25 characters of 30. Code 3 hands them back blank-padded into a
  // 35-character text and as the first 10 into a 10-character one.
  int ion = 0, ilab = 2;
  label("123456789012345678901234567890", ion, ilab, 1, 1);
  EXPECT_EQ(blkhst8.LABELHST0(2, 1), "1234567890123456789012345");
  EXPECT_EQ(label("", ion, ilab, 1, 3, 35), pad("1234567890123456789012345", 35));
  EXPECT_EQ(label("", ion, ilab, 1, 3, 10), "1234567890");
}

// Code 3 returns the stored switch 5 as 1 and writes 1 back into the store.
TEST_F(LabelTest, StoredSwitchOtherThanZeroReadsAsOne) {
  blkhst8.ONLABELHST0(7, 1) = 5;
  int ion = 0, ilab = 7;
  label("", ion, ilab, 1, 3);
  EXPECT_EQ(ion, 1);
  EXPECT_EQ(blkhst8.ONLABELHST0(7, 1), 1);
}

// A switch of 2 is outside 0 to 1: it is reset to 0, the text is stored with 0, and the dialogue
// opens although code 1 is otherwise silent.
TEST_F(LabelTest, BadSwitchIsResetAndOpensTheDialogue) {
  input("\n");
  int ion = 2, ilab = 5;
  label("Depth", ion, ilab, 1, 1);
  EXPECT_EQ(ion, 0);
  EXPECT_EQ(blkhst8.LABELHST0(5, 1), pad("Depth"));
  EXPECT_EQ(blkhst8.ONLABELHST0(5, 1), 0);
  EXPECT_TRUE(lines_in_order(lines(), {" histogram nb   =   1", " label number   =   5", " drawing switch =   2",
                                       " should be in [0,1]", " ==>reset to =   0", " draw label (0/1)......3   0"}));
}

// A bad label number gives label 6 from the store and the dialogue, even
// with a silent code.
TEST_F(LabelTest, BadLabelNumberFallsBackOnLabelSix) {
  // Label 9 is outside 1 to 8, so label 6 is used. Histogram 2's label 6 holds the start-up "UR",
  // which is handed back, and the dialogue opens under one menu head.
  input("\n");
  int ion = 1, ilab = 9;
  std::string text = label("ignored", ion, ilab, 2, 3);
  EXPECT_EQ(ilab, 6);
  EXPECT_EQ(text, pad("UR", 35));
  EXPECT_TRUE(lines_in_order(lines(), {" histogram nb =   2", " label number =   9", " outside [   1 ,   8 ]",
                                       " ==> label number reset to =   6"}));
  EXPECT_EQ(menu_count(kShstlabel), 1);
}

// Histogram 4 is outside 1 to 3, so the text and the label number come back as given. The frame
// lists the counts first and never reaches a label line.
TEST_F(LabelTest, BadHistogramNumberIsReportedAlone) {
  int ion = 1, ilab = 0;
  std::string text = label("kept", ion, ilab, 4, 1);
  EXPECT_EQ(text, pad("kept", 35));
  EXPECT_EQ(ilab, 0);
  EXPECT_TRUE(lines_in_order(lines(), {" current number of histograms =   3", " maximum number of histograms =  12",
                                       " histogram nb =   4", " nb is outside [   1 ,   3 ]", " ==> NO ACTION"}));
  EXPECT_EQ(count_line(lines(), " label number =   0"), 0);
}

// The text and switch shown are stored under the label number in force at the end.
TEST_F(LabelTest, DialogueStoresUnderTheLastLabelNumber) {
  // The answers choose the index and set it to 3, choose the text and enter "West", choose the
  // switch and set 1, then exit with 99. "East" is never stored under label 1, which keeps "X".
  input("1\n3\n2\nWest\n3\n1\n99\n");
  int ion = 0, ilab = 1;
  label("East", ion, ilab, 1, 0);
  EXPECT_EQ(ilab, 3);
  EXPECT_EQ(blkhst8.LABELHST0(3, 1), pad("West"));
  EXPECT_EQ(blkhst8.ONLABELHST0(3, 1), 1);
  EXPECT_EQ(blkhst8.LABELHST0(1, 1), pad("X"));
}

// The total is written as "N = " plus the number into label 6, the switch is untouched, and even
// the largest int fits in the 25 characters.
TEST_F(LabelTest, CountLabelKeepsItsSwitch) {
  blkhst8.NTOTHST0(2) = 1234;
  blkhst8.ONLABELHST0(6, 2) = 1;
  shstlabntot(6, 2);
  EXPECT_EQ(blkhst8.LABELHST0(6, 2), pad("N = 1234"));
  EXPECT_EQ(blkhst8.ONLABELHST0(6, 2), 1);
  blkhst8.NTOTHST0(2) = 2147483647;
  shstlabntot(6, 2);
  EXPECT_EQ(blkhst8.LABELHST0(6, 2), pad("N = 2147483647"));
  EXPECT_TRUE(output().empty());
}

// Label 9 and histogram 0 are each refused with their own frame, and label 6 of histogram 2 keeps
// its "UR".
TEST_F(LabelTest, CountLabelRefusesBadNumbers) {
  shstlabntot(9, 2);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kShstlabntot), " histogram nb =   2", " label number =   9",
                                       " outside [   1 ,   8 ]", " ==> NO ACTION"}));
  clear_output();
  shstlabntot(6, 0);
  EXPECT_TRUE(
      lines_in_order(lines(), {" current number of histograms =   3", " histogram nb =   0", " ==> NO ACTION"}));
  EXPECT_EQ(blkhst8.LABELHST0(6, 2), pad("UR"));
}

}  // namespace
