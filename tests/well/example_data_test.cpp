// The example well data files load as the data type that their name gives,
// with every line and the depth range that they were written with.
#include <filesystem>
#include <vector>

#include "well_fixture.h"

namespace {

const std::filesystem::path kExamples = std::filesystem::path(VORANDEL_TEST_DATA) / ".." / "examples";

class ExampleDataTest : public WellTest {};

TEST_F(ExampleDataTest, FilesLoadAsTheirType) {
  struct Case {
    const char* name;
    int id;
    int lines;
    std::string depths;  // the Depth row of the report ("" for no report)
  };
  const Case cases[] = {
      {"well_type100.txt", 100, 400, " | Depth    | 1304.80 | | 1365.61 |"},
      {"well_type110.txt", 110, 400, " | Depth    | 1304.80 | | 1365.61 |"},
      {"well_type200.txt", 200, 400, " | Depth    | 1609.60 | | 1670.41 |"},
      {"well_type210.txt", 210, 3001, " | Depth    | 1304.80 | | 1762.00 |"},
      {"well_type300.txt", 300, 400, ""},
      {"well_type210_15000.txt", 210, 15000, " | Depth    | 1000.00 | | 3285.85 |"},
  };
  for (const auto& c : cases) {
    welldat_clear();
    readwell_clear();
    start_types();
    readwell2(5);
    clear_output();
    // A copy in the test's folder, whose path is short enough to be typed.
    const std::string file = path(c.name);
    std::filesystem::copy_file(kExamples / c.name, file);
    input("100\n" + std::to_string(c.id) + "\n99\n1000\n" + file + "\n\n\n\n99\n");
    readwell2(2);
    const Welldat& w = welldat;
    EXPECT_EQ(w.IDTYPWD(w.ITYPWD), c.id) << c.name;
    EXPECT_EQ(w.NWD, c.lines) << c.name;
    EXPECT_EQ(w.FILEWD, text(c.name, 80));
    EXPECT_EQ(w.TITLEWD.substr(0, 20), "Synthetic well VX-1,") << c.name;
    for (int k = 1; k <= w.NVARWD; ++k) EXPECT_EQ(w.NAMCOL(k), w.NAMVAR(k)) << c.name << " column " << k;
    if (!c.depths.empty()) {
      EXPECT_EQ(count_line(lines(), c.depths), 1) << c.name;
    }
    // Calipers in cm around the bit size, up to the tool's largest reading.
    for (int i = 1; i <= w.NWD; ++i) {
      const float cal = w.RWD1(i, w.JCOL(w.IVC1));
      ASSERT_TRUE(cal > 24.0f && cal <= 40.64f) << c.name << " line " << i << ": " << cal;
      if (c.id != 300) {
        const float az = w.RWD1(i, w.JCOL(w.IVP1AZ));
        ASSERT_TRUE(az >= 0.0f && az < 360.0f) << c.name << " line " << i << ": " << az;
      }
    }
  }
}

}  // namespace
