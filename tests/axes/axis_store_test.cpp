/*
 * Covers the axis store for axes 1 to 15 without opening menus, apart from checking whether a menu
 * or announcement appears. Default set-up comes from snaxis(5). Silent storing (code 1) and
 * reading back (code 3) go through s1axis1 and s1axis. The checks cover increment correction,
 * label length, the meaning of the interaction codes, and how the user-annotation link chosen by
 * s1axuswdtyp decides the user bounds returned by g1axbd. Numeric fields live in axisblk7a and
 * labels in axisblk7b, and each test starts from the cleared store the fixture leaves.
 */
#include <string>
#include <vector>

#include "axes_fixture.h"

namespace {

using AxisStoreTest = AxesTest;

const std::string kGenericLabel = "Generic 0-10 axis             ";

TEST_F(AxisStoreTest, SnaxisFiveInitialisesEveryAxisWithoutMenu) {
  snaxis(5);
  const auto& a = axisblk7a;
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(a.USA1(k), 0.0f) << k;
    EXPECT_EQ(a.USA2(k), 10.0f) << k;
    EXPECT_EQ(a.WAU1(k), 0.0f) << k;
    EXPECT_EQ(a.WAU2(k), 10.0f) << k;
    EXPECT_EQ(a.WAUD(k), 5.0f) << k;
    EXPECT_EQ(a.WALAS(k), 0.5f) << k;
    EXPECT_EQ(axisblk7b.WALAB(k), kGenericLabel) << k;
    EXPECT_EQ(a.NAWDIG(k), 0) << k;
    EXPECT_EQ(a.NASUBINT(k), 5) << k;
    EXPECT_EQ(a.NLABINTK(k), 1) << k;
    EXPECT_EQ(a.IUSWDTYP(k), 0) << k;
    EXPECT_EQ(a.WAOUS(k), 1.0f) << k;
    float u1 = -1.0f, u2 = -1.0f;
    // g1axbd returns the stored user bounds. The values start at -1 so that a call that writes
    // nothing would show.
    g1axbd(u1, u2, k);
    EXPECT_EQ(u1, 0.0f);
    EXPECT_EQ(u2, 10.0f);
  }
  auto l = lines();
  EXPECT_TRUE(lines_in_order(l, {kMenuRule, submenu_line("snaxis", " v2.1", "2012-05-09"), kMenuDouble,
                                 " INITIALIZING AXES"}));
  EXPECT_EQ(count_line(l, " Enter your choice"), 0);
  EXPECT_EQ(count_line(l, kMenuRule), 1);  // the frame is left open
}

TEST_F(AxisStoreTest, SnaxisOddCodeDoesNothing) {
  snaxis(3);
  EXPECT_EQ(output(), "");
  // The fixture clears the store, so an increment still at 0 shows that code 3 initialised
  // nothing.
  EXPECT_EQ(axisblk7a.WAUD(1), 0.0f);
}

// The increment check of a silent store: each row gives the annotation
// bounds, the increment, the increment stored and returned, and the
// warning's value lines (none when consistent).
TEST_F(AxisStoreTest, IncrementCheckOfSilentStore) {
  struct Case {
    float wau1, wau2, waud, stored;
    std::vector<std::string> warning;
  };
  const Case cases[] = {
      {100.0f, 0.0f, 10.0f, -10.0f,
       {" initial value      =   100.000", " final   value      =     0.000", " increment          =    10.000",
        " => RESET increment =   -10.000"}},
      {0.0f, 10.0f, 0.0f, 5.0f,
       {" initial value      =     0.000", " final   value      =    10.000", " increment          =     0.000",
        " => RESET increment =     5.000"}},
      {0.0f, 10.0f, -5.0f, 5.0f, {" increment          =    -5.000", " => RESET increment =     5.000"}},
      {10.0f, 0.0f, 0.0f, -5.0f, {" => RESET increment =    -5.000"}},
      // Equal bounds with no increment: reported once, then 1.
      {5.0f, 5.0f, 0.0f, 1.0f,
       {" initial value      =     5.000", " final   value      =     5.000", " increment          =     0.000",
        " => RESET increment =     1.000"}},
      {5.0f, 5.0f, 1.0f, 1.0f, {}},
      {5.0f, 5.0f, -2.0f, -2.0f, {}},
      {0.0f, 10.0f, 2.5f, 2.5f, {}},
      {10.0f, 0.0f, -2.5f, -2.5f, {}},
  };
  for (const auto& c : cases) {
    clear_output();
    AxisArgs a;
    a.wau1 = c.wau1;
    a.wau2 = c.wau2;
    a.waud = c.waud;
    a.set(4, 1);
    // The corrected increment is written back into the caller's argument as well as into the
    // store.
    EXPECT_EQ(a.waud, c.stored) << c.wau1 << " " << c.wau2 << " " << c.waud;
    EXPECT_EQ(axisblk7a.WAUD(4), c.stored);
    auto l = lines();
    EXPECT_EQ(count_line(l, " Inconsistent annotation increment:"), c.warning.empty() ? 0 : 1);
    EXPECT_TRUE(lines_in_order(l, c.warning));
    if (!c.warning.empty()) {
      EXPECT_TRUE(lines_in_order(l, {" " + std::string(50, '/'), " Inconsistent annotation increment:",
                                     c.warning.back(), " " + std::string(50, '/')}));
    }
  }
}

TEST_F(AxisStoreTest, StoredFieldsAndReadBack) {
  AxisArgs a;
  a.usa1 = -3.0f;
  a.usa2 = 7.5f;
  a.wau1 = 1.0f;
  a.wau2 = 2.0f;
  a.waud = 0.25f;
  a.walas = 0.3f;
  a.walab = "Caliper C1 (mm)";
  a.nawdig = 2;
  a.nasubint = 4;
  a.nlabintk = 3;
  a.set(9, 1);
  EXPECT_EQ(output(), "");
  AxisArgs b;
  // Code 3 fills a fresh object from the store and writes nothing to the console. The 15-character
  // label comes back padded to 30.
  b.set(9, 3);
  EXPECT_EQ(b.usa1, -3.0f);
  EXPECT_EQ(b.usa2, 7.5f);
  EXPECT_EQ(b.wau1, 1.0f);
  EXPECT_EQ(b.wau2, 2.0f);
  EXPECT_EQ(b.waud, 0.25f);
  EXPECT_EQ(b.walas, 0.3f);
  EXPECT_EQ(b.walab, "Caliper C1 (mm)" + std::string(15, ' '));
  EXPECT_EQ(b.nawdig, 2);
  EXPECT_EQ(b.nasubint, 4);
  EXPECT_EQ(b.nlabintk, 3);
  EXPECT_EQ(output(), "");
}

TEST_F(AxisStoreTest, LabelIsCutToThirtyAndPaddedToTheArgument) {
  AxisArgs a;
  // The store keeps 30 characters. On reading back, the label is padded or cut to the length of
  // the caller's string: 35 characters give 30 plus 5 blanks, and 5 characters give the first 5.
  a.walab = "0123456789abcdefghijklmnopqrstuvwxyz0123";
  a.set(2, 1);
  EXPECT_EQ(axisblk7b.WALAB(2), "0123456789abcdefghijklmnopqrst");
  AxisArgs b;
  b.walab = std::string(35, 'x');
  b.set(2, 3);
  EXPECT_EQ(b.walab, "0123456789abcdefghijklmnopqrst     ");
  AxisArgs c;
  c.walab = std::string(5, 'x');
  c.set(2, 3);
  EXPECT_EQ(c.walab, "01234");
}

TEST_F(AxisStoreTest, S1axisLeavesTheTicksPerNumberAlone) {
  axisblk7a.NLABINTK(6) = 3;
  float usa1 = 1.0f, usa2 = 2.0f, wau1 = 1.0f, wau2 = 2.0f, waud = 0.5f, walas = 0.4f;
  std::string walab = "box axis";
  int nawdig = 1, nasubint = 2;
  // s1axis has no ticks-per-number argument, so the 3 set above must survive the store. Code 3
  // then returns the stored user bounds 1 and 2.
  s1axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, 6, 1);
  EXPECT_EQ(axisblk7a.NLABINTK(6), 3);
  EXPECT_EQ(axisblk7a.WAUD(6), 0.5f);
  EXPECT_EQ(axisblk7b.WALAB(6), "box axis" + std::string(22, ' '));
  usa1 = usa2 = 0.0f;
  s1axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, 6, 3);
  EXPECT_EQ(usa1, 1.0f);
  EXPECT_EQ(usa2, 2.0f);
}

// Codes decide where the working values come from and whether the menu
// opens; 10 acts as 2, other codes as 0 or 1 by their parity.
TEST_F(AxisStoreTest, InteractionCodes) {
  struct Case {
    int inter;
    float source;  // annotation start returned: 1 stored, 2 caller's, 0 default
    bool announcement, menu;
  };
  const Case cases[] = {
      {0, 2.0f, false, true},  {1, 2.0f, false, false}, {2, 1.0f, false, true},  {3, 1.0f, false, false},
      {4, 0.0f, true, true},   {5, 0.0f, true, false},  {10, 1.0f, false, true}, {6, 2.0f, false, true},
      {7, 2.0f, false, false}, {-2, 2.0f, false, true}, {-1, 2.0f, false, false}, {12, 2.0f, false, true},
  };
  for (const auto& c : cases) {
    // Axis 5 is first stored silently with an annotation start of 1. The call under test passes 2,
    // so the result shows whether the stored value, the caller's value or the default 0 was used.
    AxisArgs stored;
    stored.wau1 = 1.0f;
    stored.set(5, 1);
    clear_output();
    input("\n");
    AxisArgs a;
    a.wau1 = 2.0f;
    a.set(5, c.inter);
    EXPECT_EQ(a.wau1, c.source) << c.inter;
    EXPECT_EQ(axisblk7a.WAU1(5), c.source) << c.inter;
    auto l = lines();
    EXPECT_EQ(count_line(l, " INITIALIZING AXIS NB    5"), c.announcement ? 1 : 0) << c.inter;
    EXPECT_EQ(count_line(l, " Enter your choice"), c.menu ? 1 : 0) << c.inter;
  }
}

// Type 0 keeps the caller's user bounds 3 and 4. Type 1 makes them equal to the annotation, 0 to
// 10. Type 2 divides the annotation by the scale: 10 / 2 = 5 and 10 / 0.5 = 20.
TEST_F(AxisStoreTest, LinkTypesDecideTheStoredUserBounds) {
  struct Case {
    int itype;
    float scale, usa1, usa2;
  };
  const Case cases[] = {{0, 1.0f, 3.0f, 4.0f}, {1, 1.0f, 0.0f, 10.0f}, {2, 2.0f, 0.0f, 5.0f}, {2, 0.5f, 0.0f, 20.0f}};
  for (const auto& c : cases) {
    int itype = c.itype;
    float scale = c.scale;
    s1axuswdtyp(itype, scale, 8, 1);
    AxisArgs a;
    a.usa1 = 3.0f;
    a.usa2 = 4.0f;
    a.set(8, 1);
    EXPECT_EQ(a.usa1, 3.0f) << c.itype;  // the caller's user bounds are not linked
    EXPECT_EQ(a.usa2, 4.0f) << c.itype;
    float u1, u2;
    g1axbd(u1, u2, 8);
    EXPECT_EQ(u1, c.usa1) << c.itype << " " << c.scale;
    EXPECT_EQ(u2, c.usa2) << c.itype << " " << c.scale;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(AxisStoreTest, NewLinkHoldsFromTheNextStore) {
  AxisArgs a;
  a.usa1 = 3.0f;
  a.usa2 = 4.0f;
  a.set(11, 1);
  int itype = 1;
  float scale = 1.0f;
  // The link is stored after the bounds, and the stored user bounds stay 3 and 4 until the axis is
  // stored again.
  s1axuswdtyp(itype, scale, 11, 1);
  float u1, u2;
  g1axbd(u1, u2, 11);
  EXPECT_EQ(u1, 3.0f);
  EXPECT_EQ(u2, 4.0f);
  AxisArgs b;
  b.set(11, 3);  // returns the stored values, then links them once more
  EXPECT_EQ(b.usa1, 3.0f);
  EXPECT_EQ(b.usa2, 4.0f);
  g1axbd(u1, u2, 11);
  EXPECT_EQ(u1, 0.0f);
  EXPECT_EQ(u2, 10.0f);
}

TEST_F(AxisStoreTest, BadAxisNumberChangesNothing) {
  snaxis(5);
  // Each of the three setters refuses axis numbers 0, 16 and -3. The refusal holds with or without
  // a menu code, writes the same three warning lines, and opens no menu.
  for (int iaxis : {0, 16, -3}) {
    for (int inter : {1, 2}) {
      clear_output();
      AxisArgs a;
      a.wau1 = 7.0f;
      a.set(iaxis, inter);
      EXPECT_EQ(a.wau1, 7.0f);
      float usa1 = 1.0f, usa2 = 2.0f, wau1 = 1.0f, wau2 = 2.0f, waud = 0.0f, walas = 0.4f;
      std::string walab = "x";
      int nawdig = 1, nasubint = 2;
      s1axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, iaxis, inter);
      EXPECT_EQ(waud, 0.0f);
      int itype = 9;
      float scale = 0.0f;
      s1axuswdtyp(itype, scale, iaxis, inter);
      EXPECT_EQ(itype, 9);
      auto l = lines();
      std::string trying = " trying to set axis nb =" + fmt_i(iaxis, 5);
      EXPECT_EQ(count_line(l, trying), 3);
      EXPECT_EQ(count_line(l, " max axis nb =   15"), 3);
      EXPECT_EQ(count_line(l, " ===> NO ACTION"), 3);
      EXPECT_EQ(count_line(l, " Enter your choice"), 0);
      EXPECT_TRUE(lines_in_order(l, {error_name_line("s1axis1"), trying, error_name_line("s1axis"), trying,
                                     error_name_line("s1axuswdtyp"), trying}));
    }
  }
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(axisblk7a.WAU1(k), 0.0f);
}

TEST_F(AxisStoreTest, BoundsOfBadAxisAreZeroToTen) {
  snaxis(5);
  // The value 4 is put on axis 15 so that a number 16 read from the nearest valid axis would show.
  // The expected bounds stay 0 to 10.
  axisblk7a.USA1(15) = 4.0f;
  for (int iaxis : {0, 16}) {
    clear_output();
    float u1 = -1.0f, u2 = -1.0f;
    g1axbd(u1, u2, iaxis);
    EXPECT_EQ(u1, 0.0f);
    EXPECT_EQ(u2, 10.0f);
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line("g1axbd"),
                                         " trying to get bounds of axis nb =" + fmt_i(iaxis, 5),
                                         " max axis nb =   15", " ===> RETURNING [0, 10]"}));
  }
}

TEST_F(AxisStoreTest, LinkCheckOfTheCallersValues) {
  int itype = 3;
  float scale = 0.0f;
  // The unknown type 3 is reset to 0 in both the store and the caller's argument.
  s1axuswdtyp(itype, scale, 2, 1);
  EXPECT_EQ(itype, 0);
  EXPECT_EQ(axisblk7a.IUSWDTYP(2), 0);
  EXPECT_EQ(axisblk7a.WAOUS(2), 0.0f);  // a zero scaling passes silently
  EXPECT_TRUE(lines_in_order(lines(), {" trying to set us/wd type =    3", " UNKNOWN TYPE", " ==> RESET TYPE =    0"}));
  EXPECT_EQ(count_line(lines(), " trying to set wd/us scaling =   0.00000    "), 0);

  clear_output();
  itype = -1;
  scale = 3.0f;
  // Code 3 returns the stored type 0 and the stored scaling 0 silently.
  s1axuswdtyp(itype, scale, 2, 3);  // the stored values are not checked again
  EXPECT_EQ(itype, 0);
  EXPECT_EQ(scale, 0.0f);
  EXPECT_EQ(output(), "");

  itype = 7;
  scale = 3.0f;
  // Code 5 initialises the link to type 0 with scaling 1. It replaces the caller's type 7 and
  // scaling 3 without reporting an unknown type.
  s1axuswdtyp(itype, scale, 2, 5);
  EXPECT_EQ(itype, 0);
  EXPECT_EQ(scale, 1.0f);
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("s1axuswdtyp", " v1.1", "2012-05-09"), kMenuDouble,
                                       " INITIALIZING US-WD FOR AXIS NB    2"}));
  EXPECT_EQ(count_line(lines(), " UNKNOWN TYPE"), 0);
}

}  // namespace
