// The README walks a newcomer through examples/my_well_session.txt answer
// by answer, and shows the first lines of examples/my_well.txt as the way
// to write a log of one's own. The scenario my_well_first_session runs the
// session; these tests keep the README's account of it in step with the
// files, so that what the README says is what runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kTop = std::filesystem::path(VORANDEL_TEST_DATA) / "..";

std::vector<std::string> file_lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The README's lines from the heading on, up to the next heading.
std::vector<std::string> readme_section(const std::string& heading) {
  std::vector<std::string> section;
  bool in = false;
  for (const std::string& line : file_lines(kTop / "README.md")) {
    if (line.rfind("## ", 0) == 0) {
      if (in) break;
      in = line == heading;
    } else if (in) {
      section.push_back(line);
    }
  }
  return section;
}

// The answer column of the table "| line | answer | what it answers |":
// Return is an empty line, an answer stands between backquotes.
std::vector<std::string> table_answers(const std::vector<std::string>& section) {
  std::vector<std::string> answers;
  for (const std::string& row : section) {
    if (row.rfind("| ", 0) != 0 || row.rfind("| line", 0) == 0) continue;
    std::size_t first = row.find('|', 1);
    std::size_t second = row.find('|', first + 1);
    std::string cell = row.substr(first + 1, second - first - 1);
    cell = cell.substr(cell.find_first_not_of(' '));
    cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
    if (cell == "Return") {
      answers.emplace_back();
    } else {
      EXPECT_TRUE(cell.size() > 2 && cell.front() == '`' && cell.back() == '`') << row;
      answers.push_back(cell.substr(1, cell.size() - 2));
    }
  }
  return answers;
}

TEST(ReadmeWorkedExample, TheAnswerTableIsTheSessionFile) {
  const auto section = readme_section("## The worked example: a first session from a file");
  ASSERT_FALSE(section.empty()) << "the README has no worked example";
  EXPECT_EQ(table_answers(section), file_lines(kTop / "examples" / "my_well_session.txt"));
}

TEST(ReadmeWorkedExample, TheLogShownIsTheExampleLog) {
  std::vector<std::string> shown;
  for (const std::string& line : readme_section("## A log of your own"))
    if (line.rfind("    ", 0) == 0) shown.push_back(line.substr(4));
  const auto log = file_lines(kTop / "examples" / "my_well.txt");
  ASSERT_GE(log.size(), shown.size());
  ASSERT_FALSE(shown.empty()) << "the README shows no log";
  EXPECT_EQ(shown, std::vector<std::string>(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(shown.size())));
}

}  // namespace
