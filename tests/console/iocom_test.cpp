/*
 * Checks the console I/O set-up: initsio2 writes its banner, sets the default units and flags, and
 * lists the set-up only in mode 0, while writesio lists the header and ten items, plus two lines
 * when a command file is open.
 */
#include "console/iocom.h"

#include "support/console_fixture.h"

namespace {

using IocomTest = ConsoleTest;

TEST_F(IocomTest, StartUpValuesAndNote) {
  // Resetting state and output first means the line count covers only what initsio2 writes.
  iocom_clear();
  clear_output();
  // A non-zero mode writes no set-up listing, so only four lines appear.
  initsio2(5);
  auto l = lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1], " @ subroutine initsio2              v4.0 2012-04-25");
  EXPECT_EQ(l[3], " INITIALIZING INPUT/OUTPUT");
  EXPECT_EQ(iocom.iustdin, 5);
  EXPECT_EQ(iocom.iustdout, 6);
  EXPECT_EQ(iocom.iuerrin, 5);
  EXPECT_EQ(iocom.iuerrout, 6);
  EXPECT_EQ(iocom.iucmdfile, 0);
  EXPECT_TRUE(iocom.lpause);
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_TRUE(iocom.LWITO(1));
  EXPECT_TRUE(iocom.LWITO(2));
  EXPECT_FALSE(iocom.LWITO(3));
}

TEST_F(IocomTest, ModeZeroAlsoListsTheSetUp) {
  initsio2(0);
  EXPECT_NE(output().find(" INPUT/OUTPUT SET UP:"), std::string::npos);
}

TEST_F(IocomTest, ListingHasTenItemsOrTwelveWithACommandFile) {
  const std::vector<std::string> ten = {
      " INPUT/OUTPUT SET UP:",
      " standard  input unit        =  5",
      " standard output unit        =  6",
      " error     input unit        =  5",
      " error    output unit        =  6",
      " minimum output enabled      :  T",
      " more    output enabled      :  T",
      " maximum output enabled      :  F",
      " command file open status    :  F",
      " plot    file open status    :  F",
      " pause after warning or error:  T",
  };
  writesio(6);
  auto l = lines();
  // Three lines come before the listing and one follows it.
  ASSERT_EQ(l.size(), 3u + ten.size() + 1u);
  EXPECT_EQ(l[1], " @ subroutine writesio              v2.0 2024-06-05");
  for (std::size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(l[3 + i], ten[i]);

  // An open command file adds its unit and index lines right after the open status line, at l[11].
  iocom.lcmdfopen = true;
  iocom.iucmdfile = 15;
  clear_output();
  writesio(6);
  l = lines();
  ASSERT_EQ(l.size(), 3u + ten.size() + 2u + 1u);
  EXPECT_EQ(l[11], " command file open status    :  T");
  EXPECT_EQ(l[12], " command file input unit     = 15");
  EXPECT_EQ(l[13], " command file input index    =  0");
}

}  // namespace
