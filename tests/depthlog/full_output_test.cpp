// Command 500: the whole data set into a file named after the data file.
#include <fstream>

#include "depthlog/depthlog.h"
#include "depthlog_fixture.h"

namespace {

using FullOutputTest = WellDataTest<FileTest>;

// Reads the file line by line with the newlines dropped; a file that cannot be opened gives an
// empty vector, which the size assertion below then catches.
std::vector<std::string> file_lines(const std::string& name) {
  std::vector<std::string> r;
  std::ifstream in(name);
  for (std::string line; std::getline(in, line);) r.push_back(line);
  return r;
}

TEST_F(FullOutputTest, EveryLineAndVariableUnderTheFullHeader) {
  // Two lines of type 110 with five values each; the header checked below names them Depth, P1Az,
  // C1, C2 and AzCmax.
  load(110, {{100.0f, 10.0f, 25.5f, 26.0f, 190.0f}, {100.5f, 12.0f, 25.0f, 24.0f, 12.0f}});
  welldat.FILEWD = padded(path("well.txt"), 80);
  welldat.TITLEWD = padded("Test well", 80);
  input("90\n\n");  // write, under the name offered
  write_full_output();
  // The offered name is the data file name with ".all.out.txt" appended, stored blank-padded to
  // 80.
  EXPECT_EQ(welldat.FILEOUTWD, padded("well.txt.all.out.txt", 80));
  std::vector<std::string> file = file_lines(path("well.txt.all.out.txt"));
  ASSERT_GE(file.size(), 4u);
  // The file ends with the quoted title, the tab-joined header of names padded to 16, and one
  // tab-joined row per data line, so the last row is the second data line.
  EXPECT_EQ(file[file.size() - 4], " 'Test well'");
  EXPECT_EQ(file[file.size() - 3],
            " 'Depth           '\t'P1Az            '\t'C1              '\t'C2              '\t'AzCmax          '\t");
  EXPECT_EQ(file.back(), "        100.5000\t        12.0000\t        25.0000\t        24.0000\t        12.0000\t");
  EXPECT_TRUE(lines_in_order(lines(), {" WRITING COMPLETED"}));
}

TEST_F(FullOutputTest, NameOfferedIsNeverCut) {
  load(300, {});
  welldat.FILEWD = padded(std::string(70, 'w'), 80);
  input("99\n");  // leave without writing
  write_full_output();
  // Seventy characters plus the 12 of ".all.out.txt" make 82, more than the 80 of FILEWD, and the
  // whole name is kept, unpadded.
  EXPECT_EQ(welldat.FILEOUTWD, std::string(70, 'w') + ".all.out.txt");
}

}  // namespace
