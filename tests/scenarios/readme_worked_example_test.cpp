// The README walks a newcomer through examples/my_well_session.txt answer
// by answer, then through examples/my_well_wall_session.txt, and shows the
// first lines of examples/my_well.txt as the way to write a log of one's
// own. The scenarios my_well_first_session and my_well_wall_session run the
// sessions; these tests keep the README's account of them in step with the
// files, so that what the README says is what runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// A row of the table "| line | answer | what it answers |".
struct AnswerRow {
  int line;
  std::string answer;
};

std::string trimmed_cell(const std::string& row, std::size_t from, std::size_t to) {
  std::string cell = row.substr(from + 1, to - from - 1);
  std::size_t begin = cell.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return cell.substr(begin, cell.find_last_not_of(' ') + 1 - begin);
}

// The rows of the answer table: Return is an empty answer, an answer stands
// between backquotes.
std::vector<AnswerRow> table_rows(const std::vector<std::string>& section) {
  std::vector<AnswerRow> rows;
  for (const std::string& row : section) {
    if (row.rfind("| ", 0) != 0 || row.rfind("| line", 0) == 0) continue;
    std::size_t first = row.find('|', 1);
    std::size_t second = row.find('|', first + 1);
    std::string cell = trimmed_cell(row, first, second);
    AnswerRow r{std::atoi(trimmed_cell(row, 0, first).c_str()), ""};
    if (cell != "Return") {
      EXPECT_TRUE(cell.size() > 2 && cell.front() == '`' && cell.back() == '`') << row;
      r.answer = cell.substr(1, cell.size() - 2);
    }
    rows.push_back(r);
  }
  return rows;
}

std::vector<std::string> table_answers(const std::vector<std::string>& section) {
  std::vector<std::string> answers;
  for (const AnswerRow& r : table_rows(section)) answers.push_back(r.answer);
  return answers;
}

TEST(ReadmeWorkedExample, TheAnswerTableIsTheSessionFile) {
  const auto section = readme_section("## The worked example: a first session from a file");
  ASSERT_FALSE(section.empty()) << "the README has no worked example";
  EXPECT_EQ(table_answers(section), file_lines(kTop / "examples" / "my_well_session.txt"));
}

// The wall session starts as the first session does; its table gives the
// lines after those, each under its line number in the file.
TEST(ReadmeWorkedExample, TheWallAnswerTableIsTheWallSessionFile) {
  const auto rows = table_rows(readme_section("## The worked wall: the breakout in three dimensions"));
  ASSERT_FALSE(rows.empty()) << "the README has no worked wall";
  const auto wall = file_lines(kTop / "examples" / "my_well_wall_session.txt");
  const auto first = file_lines(kTop / "examples" / "my_well_session.txt");
  const std::size_t shared = static_cast<std::size_t>(rows.front().line - 1);
  ASSERT_LE(shared, std::min(wall.size(), first.size()));
  EXPECT_EQ(std::vector<std::string>(wall.begin(), wall.begin() + static_cast<std::ptrdiff_t>(shared)),
            std::vector<std::string>(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(shared)))
      << "the lines the README says are the first session's";
  std::vector<std::string> answers;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].line, static_cast<int>(shared + k + 1)) << "row " << k + 1 << " of the table";
    answers.push_back(rows[k].answer);
  }
  EXPECT_EQ(answers, std::vector<std::string>(wall.begin() + static_cast<std::ptrdiff_t>(shared), wall.end()));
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
