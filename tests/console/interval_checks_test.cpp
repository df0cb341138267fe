// Interval checks: silent inside, a report by gravity outside, the reset
// to the violated bound, and the side of the violation.
#include "console/interval_checks.h"

#include <functional>

#include "console/stop.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using IntervalChecksTest = ConsoleTest;

const std::string kSlashes = " " + std::string(50, '/');
const std::string kStars = " " + std::string(50, '*');

// Reals in the general layout of 14 columns and 4 digits, as gfortran
// writes them with g14.4.
const std::string kG0 = "     0.000    ";
// The fixed form takes 10 columns and leaves 4 trailing blanks.
const std::string kGm5 = "    -5.000    ";
const std::string kG100 = "     100.0    ";
const std::string kG150 = "     150.0    ";
// 12345 needs more than four significant digits, so it is written in exponent form.
const std::string kG12345 = "    0.1234E+05";

// Runs a check; returns the exit status when it stops the run, else -1.
int status_of(const std::function<void()>& check) {
  // Stopping the run throws RunStop carrying the exit status. A return of -1 means the check came
  // back normally.
  try {
    check();
  } catch (const RunStop& stop) {
    return stop.status;
  }
  return -1;
}

// Both bounds are inclusive, and an interval of one value such as -3..-3 is accepted. Inside
// values give ierr 0, stay unchanged and print nothing.
TEST_F(IntervalChecksTest, InsideIsSilent) {
  struct Case {
    int v, vmin, vmax;
  };
  for (const Case c : {Case{1, 1, 10}, Case{10, 1, 10}, Case{5, 1, 10}, Case{-3, -3, -3}}) {
    int v = c.v, ierr = -1;
    cinvin3(v, c.vmin, c.vmax, "n", "caller", 10, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(v, c.v);
  }
  struct RealCase {
    float v, vmin, vmax;
  };
  for (const RealCase c :
       {RealCase{0.0f, 0.0f, 100.0f}, RealCase{100.0f, 0.0f, 100.0f}, RealCase{-0.5f, -1.0f, 0.0f}}) {
    float v = c.v;
    int ierr = -1;
    crevin3(v, c.vmin, c.vmax, "x", "caller", 11, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(v, c.v);
  }
  EXPECT_EQ(output(), "");
}

// The lambda writes into the loop's ierr, so ierr is compared after each check has run.
struct OutsideCase {
  const char* name;
  std::function<void(int& ierr)> check;  // runs the check, verifies the value after it
  int ierr;
  std::vector<std::string> expected;  // the whole transcript
};

// Gravity picks the frame and the action: 10 gives a warning and a reset, 1 an error and keeping
// the value, 0 a warning and keeping, 11 an error and a reset. ierr is 1 below the interval and 2
// above it. Blanks around the names are trimmed in the text.
TEST_F(IntervalChecksTest, OutsideIsReportedByGravity) {
  auto warning = [](const std::string& routine) {
    return std::vector<std::string>{kSlashes, warning_name_line(routine),
                                    " ///                  WARNING                   ///", kSlashes};
  };
  auto error = [](const std::string& routine) {
    const std::string framed = " ***" + std::string(44, ' ') + "***";
    // 4 + 19 + 6 + 19 + 3 makes 51 columns.
    const std::string title = " ***" + std::string(19, ' ') + "ERROR " + std::string(19, ' ') + "***";
    return std::vector<std::string>{kStars, kStars, framed, error_name_line(routine), framed, title, framed,
                                    kStars, kStars};
  };
  // Each frame ends with the pause prompt and then its closing rule.
  auto frame = [](std::vector<std::string> head, std::initializer_list<std::string> body, const std::string& rule) {
    head.insert(head.end(), body);
    head.push_back(" ===> HIT RETURN TO CONTINUE");
    head.push_back(rule);
    return head;
  };
  const OutsideCase cases[] = {
      {"integer below, reset with a warning",
       [](int& ierr) {
         int v = -3;
         cinvin3(v, 1, 10, "  index ", " caller  ", 10, ierr);
         EXPECT_EQ(v, 1);
       },
       1,
       frame(warning("cinvin3    "),
             {" Problem in subroutine: caller", " Gravity level [0-4]U[10,14] =       10",
              " index =       -3 outside [        1 ,       10 ]", " index =       -3 <        1",
              " ==> RESET index =        1"},
             kSlashes)},
      {"integer above, kept with an error",
       [](int& ierr) {
         int v = 12;
         cinvin3(v, 1, 10, "index", "caller", 1, ierr);
         EXPECT_EQ(v, 12);
       },
       2,
       frame(error("cinvin3    "),
             {" Problem in subroutine: caller", " Gravity level [0-4]U[10,14] =        1",
              " index =       12 outside [        1 ,       10 ]", " index =       12 >       10",
              " ==> UNALTERED index =       12"},
             kStars)},
      {"integer too wide for its columns",
       [](int& ierr) {
         // Nine digits overflow the field, which is then printed as eight stars.
         int v = 123456789;
         cinvin3(v, 1, 10, "index", "caller", 0, ierr);
         EXPECT_EQ(v, 123456789);
       },
       2,
       frame(warning("cinvin3    "),
             {" Problem in subroutine: caller", " Gravity level [0-4]U[10,14] =        0",
              " index = ******** outside [        1 ,       10 ]", " index = ******** >       10",
              " ==> UNALTERED index = ********"},
             kSlashes)},
      {"real below, reset with a warning",
       [](int& ierr) {
         float v = -5.0f;
         // The real check prints the gravity in a narrower field than the integer one: "  10" here
         // against "      10".
         crevin3(v, 0.0f, 100.0f, " red ", "colortable", 10, ierr);
         EXPECT_EQ(v, 0.0f);
       },
       1,
       frame(warning("crevin3    "),
             {" Problem in subroutine: colortable", " Gravity level [0-4]U[10,14] =  10",
              " red = " + kGm5 + " outside [ " + kG0 + " , " + kG100 + " ]", " red = " + kGm5 + " < " + kG0,
              " ==> RESET red = " + kG0},
             kSlashes)},
      {"real above, kept with a warning",
       [](int& ierr) {
         float v = 150.0f;
         crevin3(v, 0.0f, 100.0f, "red", "colortable", 0, ierr);
         EXPECT_EQ(v, 150.0f);
       },
       2,
       frame(warning("crevin3    "),
             {" Problem in subroutine: colortable", " Gravity level [0-4]U[10,14] =   0",
              " red = " + kG150 + " outside [ " + kG0 + " , " + kG100 + " ]", " red = " + kG150 + " > " + kG100,
              " ==> UNALTERED red = " + kG150},
             kSlashes)},
      {"real above in exponent form, reset with an error",
       [](int& ierr) {
         float v = 12345.0f;
         crevin3(v, 0.0f, 100.0f, "green", "colortable", 11, ierr);
         // A value above the interval with gravity 11 is reset to the upper bound, 100.
         EXPECT_EQ(v, 100.0f);
       },
       2,
       frame(error("crevin3    "),
             {" Problem in subroutine: colortable", " Gravity level [0-4]U[10,14] =  11",
              " green = " + kG12345 + " outside [ " + kG0 + " , " + kG100 + " ]",
              " green = " + kG12345 + " > " + kG100, " ==> RESET green = " + kG100},
             kStars)},
  };
  for (const auto& c : cases) {
    clear_output();
    int ierr = -1;
    c.check(ierr);
    EXPECT_EQ(ierr, c.ierr) << c.name;
    EXPECT_EQ(lines(), c.expected) << c.name;
  }
}

// 2 to 4 and 12 to 14 close the error frame with severity 0 to 2.
TEST_F(IntervalChecksTest, SeverityGravities) {
  struct Case {
    int gravity;
    std::string keyboard;
    const char* question;  // nullptr: the fatal stop, no question
    int status;
    int v_after;
  };
  // Gravities 2 and 12 ask RESUME: Return resumes and "n" stops. Gravities 3 and 13 ask STOP: "n"
  // goes on and Return stops. Gravities 4 and 14 stop without asking. From 12 up, the value is
  // reset to 10 even when the run stops, so the reset comes before the question.
  const Case cases[] = {
      {2, "\n", " RESUME ?", -1, 12},          {12, "n\n", " RESUME ?", EXIT_STOPPED, 10},
      {3, "n\n", " STOP ?", -1, 12},           {13, "\n", " STOP ?", EXIT_STOPPED, 10},
      {4, "", nullptr, EXIT_STOPPED, 12},      {14, "", nullptr, EXIT_STOPPED, 10},
  };
  for (const auto& c : cases) {
    clear_output();
    input(c.keyboard);
    int v = 12, ierr = -1;
    // -1 means the check returned instead of stopping the run.
    EXPECT_EQ(status_of([&] { cinvin3(v, 1, 10, "index", "caller", c.gravity, ierr); }), c.status) << c.gravity;
    EXPECT_EQ(v, c.v_after) << c.gravity;
    EXPECT_EQ(count_line(lines(), error_name_line("cinvin3    ")), 1) << c.gravity;
    if (c.question) {
      EXPECT_EQ(count_line(lines(), c.question), 1) << c.gravity;
    } else {
      EXPECT_EQ(count_line(lines(), " EXECUTION STOPPED BY PROGRAM"), 1) << c.gravity;
    }
  }
}

// Any other gravity is reported, then acts as 3.
TEST_F(IntervalChecksTest, UnknownGravityActsAsThree) {
  // Gravity 7 is reported even though 5 lies inside 1..10. With no violation, no error frame
  // follows and ierr stays 0.
  const std::vector<std::string> integer_warning = {warning_name_line("cinvin3    "),
                                                    " gravity =        7 not in [0,4]U[10,14]",
                                                    " ==> Do as if gravity = 3", kSlashes};
  int v = 5, ierr = -1;
  cinvin3(v, 1, 10, "index", "caller", 7, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(lines_in_order(lines(), integer_warning));
  EXPECT_EQ(count_line(lines(), kStars), 0);

  clear_output();
  input("\nn\n");  // Return at the gravity warning's pause, no to "STOP"
  float x = 3.5f;
  // Acting as 3, the out-of-range 3.5 is kept and ierr is 2.
  crevin3(x, 0.0f, 1.0f, "ratio", "caller", 7, ierr);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(x, 3.5f);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("crevin3    "), " gravity =   7 not in [0,4]U[10,14]",
                                       " ==> Do as if gravity = 3", kSlashes, error_name_line("crevin3    "),
                                       " Gravity level [0-4]U[10,14] =   7", " ==> UNALTERED ratio =      3.500    ",
                                       " UNRECOVERABLE ERROR ==> QUITTING ADVISED", " STOP ?"}));

  clear_output();
  input("\ny\n");
  v = 0;
  // Gravity -1 is unknown as well. The out-of-range 0 is kept, and answering "y" to STOP ends the
  // run.
  EXPECT_EQ(status_of([&] { cinvin3(v, 1, 10, "index", "caller", -1, ierr); }), EXIT_STOPPED);
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(lines_in_order(lines(), {" gravity =       -1 not in [0,4]U[10,14]", " STOP ?"}));
}

}  // namespace
