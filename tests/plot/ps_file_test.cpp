// Opening, paging and closing the plot file; the page-format settings
// file; the colour and stroke lines.
#include <filesystem>

#include "console/units.h"
#include "plot/plot_file.h"
#include "support/file_size_limit.h"
#include "support/plot_file_fixture.h"
#include "support/transcript.h"

namespace {

using PsFileTest = PlotFileTest;

// Colour 1 is black. Opening writes it when colours are on.
const std::string kBlack = " 0.000  0.000  0.000 setrgbcolor";

// Portrait A4 gives a 595 × 842 bounding box and a single page. Because opening sends colour 1,
// ICOLLAST reads 1 afterwards, and closing disconnects the plot unit.
TEST_F(PsFileTest, OpeningThenClosingGivesPortraitHeaderAndTrailer) {
  open_plot();
  EXPECT_EQ(close_plot(), (std::vector<std::string>{
                              "%!",
                              "% Initialize coordinate system and scales",
                              "%%Pages: (atend)",
                              "%%BoundingBox:    0    0  595  842",
                              kBlack,
                              "% Ready to go",
                              "%%Page:    1    1",
                              "showpage",
                              "%%End Page",
                              "%%Trailer",
                              "%%Pages:   1",
                              "%%EOF",
                          }));
  EXPECT_EQ(plt2blk.ICOLLAST, 1);
  EXPECT_FALSE(unit_connected(kPlotUnit));
}

// With colours off, not even the opening's black line is written, and ICOLLAST keeps its cleared
// value of 0.
TEST_F(PsFileTest, WithoutColoursNoColourLineIsWritten) {
  plt2blk.LCOLOR = false;
  open_plot();
  plt2blk.ICOLLINE = 2;
  float x[2] = {10.0f, 20.0f};
  float y[2] = {10.0f, 20.0f};
  deline(x, y, 2);
  for (const std::string& line : close_plot()) EXPECT_EQ(line.find("setrgbcolor"), std::string::npos) << line;
  EXPECT_EQ(plt2blk.ICOLLAST, 0);
}

// What the settings file holds before the opening and the orientation of
// the layout the opening is told, and what the opening makes of them with
// the default settings kept: a valid file wins, anything else gives the A4
// page of the layout's orientation, written back into the file.
struct SettingsCase {
  const char* label;
  bool present;
  std::string content;
  bool landscape_layout;
  int format;
  bool rewritten;
};

// Failure messages name each case by its label.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.label; }

class PageSettingsTest : public PlotFileTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(PageSettingsTest, FormatAndRewrite) {
  const SettingsCase& c = GetParam();
  if (c.present) write_file(kPageSettingsFile, c.content);
  tell_layout_orientation(c.landscape_layout);
  open_plot();
  std::vector<std::string> lines = close_plot();
  // The tables are indexed by format 1 to 4; entry 0 is never used.
  const char* boxes[] = {"", "%%BoundingBox:    0    0  595  842", "%%BoundingBox:    0    0  612  792",
                         "%%BoundingBox:    0    0  595  842", "%%BoundingBox:    0    0  612  792"};
  const char* turns[] = {"", "", "", " 595    0 translate 90 rotate", " 612    0 translate 90 rotate"};
  const char* names[] = {"", "Portrait A4", "Portrait US Letter", "Landscape A4", "Landscape US Letter"};
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[3], boxes[c.format]);
  // Landscape formats 3 and 4 shift the origin by the page width and rotate by 90 degrees, and
  // that line takes index 4. Portrait formats have the black colour line there.
  if (c.format >= 3) EXPECT_EQ(lines[4], turns[c.format]);
  else EXPECT_EQ(lines[4], kBlack);
  EXPECT_EQ(psparams_90.IPAGESIZE, c.format);
  std::string shown_name = names[c.format];
  // The format name is shown padded to 20 columns.
  shown_name.resize(20, ' ');
  EXPECT_TRUE(lines_in_order(this->lines(), {" Orientation and size = " + shown_name}));
  std::vector<std::string> settings = file_lines(kPageSettingsFile);
  if (c.rewritten) {
    // A rewritten file holds the format after two spaces with its name in quotes, followed by a
    // line of two spaces. For example, format 1 becomes "  1 'Portrait A4'".
    const std::string first = "  " + std::to_string(c.format) + " '" + names[c.format] + "'";
    EXPECT_EQ(settings, (std::vector<std::string>{first, "  "}));
    EXPECT_TRUE(lines_in_order(this->lines(), {" " + std::string(43, '-'), " updating or creating qravo9_ini.txt",
                                               " qravo9_ini.txt updated or created"}));
  } else {
    // A kept file is left exactly as it was written, and no updating lines are printed.
    EXPECT_EQ(settings, std::vector<std::string>{c.content});
    EXPECT_EQ(output().find("updating or creating"), std::string::npos);
  }
}

// Only a leading number from 1 to 4 is taken, and any text after it is ignored, as " 2 'Portrait
// US Letter'" shows. A missing or empty file, 0, 5, or words all fall back to format 1 for a
// portrait layout or 3 for a landscape layout, and the file is rewritten. A 3 placed beyond the
// bytes that one line read takes is not seen.
INSTANTIATE_TEST_SUITE_P(
    Files, PageSettingsTest,
    ::testing::Values(SettingsCase{"LandscapeA4Kept", true, "3", false, 3, false},
                      SettingsCase{"LetterKept", true, " 2 'Portrait US Letter'", false, 2, false},
                      SettingsCase{"LandscapeLetterKept", true, "4", false, 4, false},
                      SettingsCase{"Missing", false, "", false, 1, true},
                      SettingsCase{"Empty", true, "", false, 1, true},
                      SettingsCase{"Zero", true, "0", false, 1, true}, SettingsCase{"Five", true, "5", false, 1, true},
                      SettingsCase{"Text", true, "Landscape", false, 1, true},
                      // The format after a first line longer than a line read takes.
                      SettingsCase{"LineOverTheBound", true, std::string(kMaxLineBytes, ' ') + "3", false, 1, true},
                      // A landscape layout: a valid file still wins, even a portrait one.
                      SettingsCase{"PortraitKeptForLandscapeLayout", true, "1", true, 1, false},
                      SettingsCase{"LetterKeptForLandscapeLayout", true, "2", true, 2, false},
                      SettingsCase{"MissingForLandscapeLayout", false, "", true, 3, true},
                      SettingsCase{"EmptyForLandscapeLayout", true, "", true, 3, true},
                      SettingsCase{"FiveForLandscapeLayout", true, "5", true, 3, true},
                      SettingsCase{"TextForLandscapeLayout", true, "Portrait", true, 3, true}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.label); });

// A device in the settings file's place is a bad settings file, neither
// read nor written: the A4 page of the layout's orientation, and the lines
// that say the settings are not saved.
TEST_F(PsFileTest, ASettingsFileThatIsADeviceIsNeitherReadNorWritten) {
  // The link stays in place through both orientations, which shows that the opening neither read
  // through it nor replaced it with a regular file.
  std::filesystem::create_symlink("/dev/null", kPageSettingsFile);
  for (bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape layout" : "portrait layout");
    clear_output();
    tell_layout_orientation(landscape);
    open_plot();
    std::vector<std::string> lines = close_plot();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "%%BoundingBox:    0    0  595  842");
    // The rotation line appears exactly when the layout is landscape. The box stays A4 either way.
    EXPECT_EQ(lines[4] == " 595    0 translate 90 rotate", landscape);
    EXPECT_TRUE(lines_in_order(this->lines(), {" updating or creating qravo9_ini.txt",
                                               " Could not update or create qravo9_ini.txt",
                                               " => altered defaults are not saved for next run", " => Proceeding"}));
    EXPECT_EQ(output().find("updated or created"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(kPageSettingsFile));
  }
}

TEST_F(PsFileTest, ChangingTheFormatShowsTheMenuAndRewritesTheFile) {
  // "n" declines the default settings, and choice 4 gives Landscape US Letter: a shift of 612,
  // then the file rewritten.
  open_plot("n\n4\n");
  std::vector<std::string> lines = close_plot();
  EXPECT_EQ(lines[4], " 612    0 translate 90 rotate");
  EXPECT_EQ(file_lines(kPageSettingsFile), (std::vector<std::string>{"  4 'Landscape US Letter'", "  "}));
  EXPECT_TRUE(lines_in_order(this->lines(), {
                                                "         Updating Default Settings:",
                                                " Page orientation and size ....... Command",
                                                " Portrait A4          .................. 1",
                                                " Portrait US Letter   .................. 2",
                                                " Landscape A4         .................. 3",
                                                " Landscape US Letter  .................. 4",
                                            }));
}

TEST_F(PsFileTest, ChoosingTheSameFormatRewritesTheFileAllTheSame) {
  // Choosing the format already stored still rewrites the file, turning "1" into its full form.
  write_file(kPageSettingsFile, "1\n");
  open_plot("n\n1\n");
  close_plot();
  EXPECT_EQ(file_lines(kPageSettingsFile), (std::vector<std::string>{"  1 'Portrait A4'", "  "}));
}

TEST_F(PsFileTest, ConsoleShowsTheLibraryBoxAndTheFormatAtOutputLevelTwo) {
  write_file(kPageSettingsFile, "3");
  open_plot();
  std::vector<std::string> shown = lines();
  EXPECT_TRUE(lines_in_order(shown, {
                                        submenu_line("intplinit  ", " v9.1", "2024-05-29"),
                                        " @                                                @",
                                        " @          Version 10.2  on  2024-05-29          @",
                                        " @             Origins and credits :              @",
                                        " " + std::string(50, '='),
                                        "              Default Settings:",
                                        " Orientation and size = Landscape A4        ",
                                        " Use default settings ?",
                                    }));
  for (const std::string& line : shown)
    if (line.rfind(" @", 0) == 0) {
      // Every at-sign row is a leading space plus 50 columns.
      EXPECT_EQ(line.size(), 51u) << line;  // rows of 50 columns
    }
  close_plot();
}

TEST_F(PsFileTest, ConsoleAtOutputLevelOneShowsOnlyTheHeadAndTheQuestion) {
  // Turning off output level 2 hides the settings block and the credits but keeps the head and the
  // question.
  iocom.LWITO(2) = false;
  write_file(kPageSettingsFile, "1");
  open_plot();
  EXPECT_EQ(output().find("Default Settings"), std::string::npos);
  EXPECT_EQ(output().find("Origins and credits"), std::string::npos);
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("intplinit  ", " v9.1", "2024-05-29"),
                                       " Use default settings ?"}));
  close_plot();
}

TEST_F(PsFileTest, TwoPageChangesGiveThreePages) {
  open_plot();
  // Each page change ends the page with gsave, showpage, "%%End Page" and grestore, then starts
  // the next page. Only the last page ends with a bare showpage.
  intnewpage();
  intnewpage();
  std::vector<std::string> lines = close_plot();
  // The first six lines are the header that comes before the first page.
  std::vector<std::string> tail(lines.begin() + 6, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "%%Page:    1    1",
                      "gsave showpage",
                      "%%End Page",
                      "grestore",
                      "%%Page:   2   2",
                      "gsave showpage",
                      "%%End Page",
                      "grestore",
                      "%%Page:   3   3",
                      "showpage",
                      "%%End Page",
                      "%%Trailer",
                      "%%Pages:   3",
                      "%%EOF",
                  }));
}

// A path left open is stroked before the page change and before closing. Line colour 2, red, is
// sent before the first stroke only, because ICOLLAST still holds 2 on page 2.
TEST_F(PsFileTest, PageChangeAndClosingStrokeAnOpenPathFirst) {
  open_plot();
  plt2blk.ICOLLINE = 2;
  float x = 10.0f, y = 20.0f;
  psmoveto(x, y, 1);
  intnewpage();
  psmoveto(x, y, 1);
  std::vector<std::string> lines = close_plot();
  EXPECT_TRUE(lines_in_order(lines, {"newpath", "10.00 20.00 moveto", " 1.000  0.000  0.000 setrgbcolor", "stroke",
                                     "gsave showpage", "%%Page:   2   2", "newpath", "10.00 20.00 moveto", "stroke",
                                     "showpage"}));
  EXPECT_EQ(count_line(lines, " 1.000  0.000  0.000 setrgbcolor"), 1);
}

TEST_F(PsFileTest, ClosingShowsItsLinesAndWaitsForReturn) {
  open_plot();
  clear_output();
  close_plot();
  // Closing prints its head, then waits for the queued Return before saying that the file is
  // closed.
  EXPECT_TRUE(lines_in_order(lines(), {
                                          submenu_line("intplend   ", "v10.0", "2024-05-28"),
                                          " Ready to close the PostScript plot file",
                                          " Enter CR = Return to close the PostScript file",
                                          " The PostScript plot file is closed",
                                          " " + std::string(50, '@'),
                                      }));
}

TEST_F(PsFileTest, ClosingWhenTheKeyboardHasEndedStillFinishesTheFile) {
  open_plot();
  // Empty input stands for a keyboard that has ended. The closing pause must still let the trailer
  // be written.
  input("");
  intplend();
  std::vector<std::string> lines = file_lines(plot_name);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "%%EOF");
}

// A plot file whose writes fail (a full device, a file size limit) is not
// said to be closed: a warning frame names it and the lines it got, which
// a device cannot tell.
TEST_F(PsFileTest, AFailedWriteIsReportedAtTheClose) {
  struct Case {
    std::string name;
    rlim_t limit;
  };
  // /dev/full fails every write with no limit set. limited.ps runs under a 100-byte limit held
  // only for the closing call.
  for (const Case& c : {Case{"/dev/full", RLIM_INFINITY}, Case{"limited.ps", 100}}) {
    SCOPED_TRACE(c.name);
    plot_name = c.name;
    open_plot();
    clear_output();
    input("\n");
    {
      FileSizeLimit limit(c.limit);
      intplend();
    }
    EXPECT_FALSE(unit_connected(kPlotUnit));
    long lines_in_file = 0;
    if (c.name == "limited.ps") {
      // The last line in the file is the one that was cut, so it is not counted. The count is
      // printed right-aligned in 10 columns, for example 9 spaces and then "5".
      lines_in_file = static_cast<long>(file_lines(c.name).size()) - 1;  // the last one cut
      EXPECT_GT(lines_in_file, 2);
      std::filesystem::remove(c.name);  // unfinished: Ghostscript would refuse it
    }
    std::string count = std::to_string(lines_in_file);
    const std::string lines_line = c.name == "/dev/full"
                                       ? " NUMBER OF LINES WRITTEN = NOT KNOWN (NOT A REGULAR FILE)"
                                       : " NUMBER OF LINES WRITTEN = " + std::string(10 - count.size(), ' ') + count;
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("intplend   "), " WRITE FAILED",
                                         " PostScript plot file: " + c.name, lines_line,
                                         " ==> THE PLOT FILE IS INCOMPLETE", " " + std::string(50, '/')}))
        << output();
    // After a failed write the file is never reported as closed.
    EXPECT_EQ(count_line(lines(), " The PostScript plot file is closed"), 0);
  }
}

TEST_F(PsFileTest, AFailedOpeningIsReportedAndLeavesTheFileClosed) {
  // Return keeps the default settings and "n" declines to stop. The call returns ierr 1, leaves
  // the unit unconnected and creates no folder.
  input("\nn\n");
  std::string name = "no_such_folder/plot.ps";
  int ierr = 0;
  intplinit(name, 1, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_FALSE(unit_connected(kPlotUnit));
  EXPECT_FALSE(std::filesystem::exists("no_such_folder"));
  EXPECT_TRUE(lines_in_order(lines(), {" FAILED TO OPEN PostScript plot FILE", " STOP ?",
                                       " Could not open the PostScript plot file",
                                       " => no plot file is open, nothing will be drawn"}));
}

// Mode 2 asks for the name even though one is given. The typed path is used for the file, and only
// its base name, followed by padding, is handed back in name.
TEST_F(PsFileTest, EvenOpenModeAsksTheNameAndHandsBackItsBaseName) {
  std::filesystem::create_directory("plots");
  input("\nplots/mine.ps\n");
  std::string name = "well.ps";
  int ierr = -1;
  intplinit(name, 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(name.substr(0, name.find(' ')), "mine.ps");
  EXPECT_TRUE(lines_in_order(lines(), {" OPENING PostScript plot FILE", " Default = well.ps"}));
  input("\n");
  intplend();
  std::vector<std::string> lines = file_lines("plots/mine.ps");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "%%EOF");
}

// psrgbcolor: the last colour sent before, the kind, the line written and
// the last colour sent after.
struct ColourCase {
  int last;
  int kind;
  const char* line;  // nullptr: nothing written
  int last_after;
};

// Kind -1 always sends colour 1, even when 1 was last. Kind 0 resends the last colour, so 13 gives
// 1.000 0.500 0.000. Kinds 1, 2 and 3 send the line, fill and text colours only when they differ
// from ICOLLAST, which then holds them; fill colour 8's 80 gives 0.800. Kinds 4 and -2 do nothing.
TEST_F(PsFileTest, ColourLinesAreWrittenOnlyWhenDue) {
  const ColourCase cases[] = {
      {5, -1, " 0.000  0.000  0.000 setrgbcolor", 1},  // colour 1, always
      {1, -1, " 0.000  0.000  0.000 setrgbcolor", 1},
      {13, 0, " 1.000  0.500  0.000 setrgbcolor", 13},  // the last colour again
      {1, 1, " 1.000  0.000  0.000 setrgbcolor", 2},    // line colour 2
      {2, 1, nullptr, 2},
      {1, 2, " 0.800  0.800  0.800 setrgbcolor", 8},  // fill colour 8
      {8, 2, nullptr, 8},
      {1, 3, " 0.000  0.500  1.000 setrgbcolor", 16},  // text colour 16
      {16, 3, nullptr, 16},
      {1, 4, nullptr, 1},
      {1, -2, nullptr, 1},
  };
  plt2blk.ICOLLINE = 2;
  plt2blk.ICOLFILL = 8;
  plt2blk.ICOLTEXT = 16;
  open_plot();
  std::vector<std::string> expected;
  for (const ColourCase& c : cases) {
    plt2blk.ICOLLAST = c.last;
    psrgbcolor(c.kind);
    EXPECT_EQ(plt2blk.ICOLLAST, c.last_after) << "kind " << c.kind << " after " << c.last;
    if (c.line) expected.push_back(c.line);
  }
  // The body leaves out the header and trailer, so it holds only the lines these calls wrote, in
  // order.
  EXPECT_EQ(close_plot_body(), expected);
}

TEST_F(PsFileTest, WithoutColoursTheColourWriterDoesNothing) {
  plt2blk.LCOLOR = false;
  open_plot();
  // With colours off, no kind from -1 to 3 writes a line.
  for (int kind = -1; kind <= 3; ++kind) psrgbcolor(kind);
  EXPECT_TRUE(close_plot_body().empty());
}

// Colour 4, blue, is sent before the first stroke. The second stroke uses the same colour, so it
// gets no colour line.
TEST_F(PsFileTest, TwoStrokesInTheSameColourWriteOneColourLine) {
  plt2blk.ICOLLINE = 4;
  open_plot();
  float x[2] = {1.0f, 2.0f};
  float y[2] = {3.0f, 4.0f};
  deline(x, y, 2);
  deline(x, y, 2);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{
                                   "newpath",
                                   "1.00 3.00 moveto",
                                   "2.00 4.00 lineto",
                                   " 0.000  0.000  1.000 setrgbcolor",
                                   "stroke",
                                   "newpath",
                                   "1.00 3.00 moveto",
                                   "2.00 4.00 lineto",
                                   "stroke",
                               }));
}

}  // namespace
