/*
 * Tests the system queries that fill the run record's start-up facts. These are processor text
 * from a cpuinfo-style file, system name from a release file, date, time, host and user, and the
 * clocks. The fixture writes files into a temporary folder, so each query reads known contents or
 * a missing path. Every query writes into the caller's string and keeps its length, cutting the
 * text or padding it with blanks. A failed processor query prints a warning box and falls back to
 * "Macintosh" without waiting for input.
 */
#include "runinfo/system_queries.h"

#include <filesystem>
#include <fstream>

#include "console/textlen.h"
#include "support/console_fixture.h"
#include "support/temp_folder.h"
#include "support/transcript.h"

namespace {

namespace fs = std::filesystem;

class SystemQueriesTest : public ConsoleTest {
 protected:
  // The temporary stream is flushed and closed at the end of its statement, before the path is
  // handed on.
  std::string file(const std::string& name, const std::string& contents) {
    fs::path p = folder_.path() / name;
    std::ofstream(p) << contents;
    return p.string();
  }
  TempFolder folder_;
};

const std::string kWarningRule = " " + std::string(50, '/');

TEST(ProcessorText, MakersPrefixIsShortenedOnlyAtColumnOne) {
  struct Case {
    std::string brand, text;
  };
  // Only "Intel(R) Core(TM) " standing at the first character is dropped, and other text is kept
  // and trimmed. The brand is read to its 50th character, so the Xeon line ends at "with". An
  // empty brand trims to one blank.
  const Case cases[] = {
      {"Intel(R) Core(TM) i7-8700B CPU @ 3.20GHz", "Core i7-8700B CPU @ 3.20GHz"},
      {"AMD EPYC 7B13 64-Core Processor", "AMD EPYC 7B13 64-Core Processor"},
      {" Intel(R) Core(TM) i5", "Intel(R) Core(TM) i5"},  // after a blank: kept whole, trimmed
      {"  Apple M2  ", "Apple M2"},
      // read up to its 50th character
      {"Intel(R) Xeon(R) Platinum 8375C CPU @ 2.90GHz with a long tail", "Intel(R) Xeon(R) Platinum 8375C CPU @ 2.90GHz with"},
      {"", " "},  // a blank line trims to one blank
  };
  for (const Case& c : cases) EXPECT_EQ(processor_text(c.brand), c.text) << c.brand;
}

TEST_F(SystemQueriesTest, ProcessorFromTheModelNameLineCutToTheCallersText) {
  std::string path = file("cpuinfo",
                          "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                          "model name\t: Intel(R) Core(TM) i7-8700B CPU @ 3.20GHz\n"
                          "processor\t: 1\nmodel name\t: Other\n");
  // Only the first "model name" line is used. A 30-character target gets the text plus blanks, and
  // a 10-character target is cut.
  std::string processor(30, ' ');
  hardinfo_from(path, processor);
  EXPECT_EQ(processor, "Core i7-8700B CPU @ 3.20GHz   ");
  std::string narrow(10, ' ');
  hardinfo_from(path, narrow);
  EXPECT_EQ(narrow, "Core i7-87");
  EXPECT_EQ(output(), "");
}

TEST_F(SystemQueriesTest, ProcessorFallsBackWithAReportThatDoesNotPause) {
  struct Case {
    bool exists;
    std::vector<std::string> report;
  };
  std::string missing = (folder_.path() / "none").string();
  std::string keyless = file("cpuinfo", "processor\t: 0\nHardware\t: BCM2835\n");
  // A missing file reports the open status and unit; a file without a model name line reports only
  // its name. Both report the file name padded to 25 characters.
  const Case cases[] = {
      {false,
       {kWarningRule, " ///          subroutine     hardinfo           ///",
        " ///                  WARNING                   ///", kWarningRule, " COULD NOT OPEN CPU INFO FILE",
        " filename = " + padded(missing, 25), " status   = old", " unit     =     99",
        " => SETTING CPU INFO = Macintosh", kWarningRule}},
      {true,
       {kWarningRule, " ///          subroutine     hardinfo           ///",
        " ///                  WARNING                   ///", kWarningRule, " COULD NOT DETERMINE CPU INFO",
        " filename = " + padded(keyless, 25), " => SETTING CPU INFO = Macintosh", kWarningRule}},
  };
  for (const Case& c : cases) {
    clear_output();
    // The 'x' filling shows that the whole target is overwritten by the padded fallback.
    std::string processor(30, 'x');
    hardinfo_from(c.exists ? keyless : missing, processor);
    EXPECT_EQ(processor, padded("Macintosh", 30));
    EXPECT_EQ(lines(), c.report);
  }
}

TEST_F(SystemQueriesTest, SystemFromTheReleaseFile) {
  struct Case {
    std::string contents, text;
  };
  // ID wins over NAME, quotes of either kind are stripped, and VERSION_ID follows after an
  // underscore. Alpine has no ID, so NAME is used; Arch has no version, so the text is the ID
  // alone. The Ubuntu text is cut at 13 characters.
  const Case cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nID=debian\nVERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\n", "debian_12    "},
      {"NAME=Alpine\nVERSION_ID=3.19.1\n", "Alpine_3.19.1"},
      {"NAME='Arch'\nID=arch\n", "arch         "},
      {"ID=ubuntu\nVERSION_ID=\"22.04.4 LTS\"\n", "ubuntu_22.04."},  // cut by the caller's text
  };
  for (const Case& c : cases) {
    std::string system(13, ' ');
    osversion_from(file("os-release", c.contents), system);
    EXPECT_EQ(system, c.text) << c.contents;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(SystemQueriesTest, SystemWithoutReleaseFileAsksTheKernel) {
  std::string system(13, ' ');
  // Without a release file the text comes from elsewhere, is not blank and is not the "MacOSX"
  // fallback.
  osversion_from((folder_.path() / "none").string(), system);
  EXPECT_NE(trimmed(system), "MacOSX");
  EXPECT_NE(system, std::string(13, ' '));
  EXPECT_EQ(output(), "");
}

TEST_F(SystemQueriesTest, TextsKeepTheCallersLength) {
  // Date and time fill the first 10 and 8 characters; wider targets get blanks after them.
  std::string date(10, ' '), time(8, ' ');
  date10_time8(date, time);
  EXPECT_TRUE(matches_mask(date, "####-##-##")) << date;
  EXPECT_TRUE(matches_mask(time, "##:##:##")) << time;
  std::string wide_date(12, 'x'), wide_time(9, 'x');
  date10_time8(wide_date, wide_time);
  EXPECT_EQ(wide_date.substr(10), "  ");
  EXPECT_EQ(wide_time.substr(8), " ");

  // The 'x' filling shows the host is written, and a one-character target holds the host name's
  // first character.
  std::string host(35, 'x'), short_host(1, 'x'), user(10, 'x');
  hostname(host);
  hostname(short_host);
  username(user);
  EXPECT_EQ(host.size(), 35u);
  EXPECT_EQ(short_host, host.substr(0, 1));
  EXPECT_NE(host, std::string(35, 'x'));
  EXPECT_EQ(user.size(), 10u);
}

TEST(SystemClock, CountsMicrosecondsUpToTheLargestInteger) {
  int c0, c1, rate, countmax;
  // The count is in microseconds and wraps at 2147483647. Two reads in a row must not go
  // backwards.
  system_clock(c0, rate, countmax);
  system_clock(c1, rate, countmax);
  EXPECT_EQ(rate, 1000000);
  EXPECT_EQ(countmax, 2147483647);
  EXPECT_GE(c1, c0);
  float cpu;
  cpu_time(cpu);
  EXPECT_GE(cpu, 0.0f);
}

}  // namespace
