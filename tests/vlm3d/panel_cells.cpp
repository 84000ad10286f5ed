// The information panel of vlm3d: its cadence, the 18 cells and the message line at their
// pixels, their texts, the overflow of a long text and the clock.
#include <gtest/gtest.h>

#include <string>

#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "support/panel_world.h"

using namespace sim::d3;
using testing_support::expect_cell_shows;
using testing_support::PanelWorld;

namespace {

// Calls SHOW on a PanelWorld and reads the picture back, as single pixels or as whole cells
// through expect_cell_shows and has_ink. Positions are given for a picture 800 pixels wide, and
// xo() supplies the shift on wider screens. A stopped world draws on each call; a running one
// draws when SHOWCOUNT has reached SHOWCYCLE, and that counter lives on between calls.
constexpr int kBg = testing_support::kPanelBg;
// A cell reaches 110 pixels to the right of its column, so the first covers 10 to 120 and 121 to
// 143 stay free before the next at 144.
constexpr int kColumns[] = {10, 144, 278, 412, 546, 680};
constexpr int kRows[] = {5, 30, 55};

class PanelGeometry : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PanelGeometry, EighteenCellsAndTheMessageLineSitAtTheirPixels) {
  PanelWorld w(GetParam().first, GetParam().second);
  SHOW(w.st);  // stopped: fires on every pass
  for (int y : kRows)
    for (int x : kColumns) {
      const int left = w.xo() + x;
      EXPECT_EQ(w.kit.GETPIXEL(left, y + 20), 7) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(left + 110, y + 20), 7) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(left + 110, y), 7) << x << "," << y;
      // One pixel below the cell and, next, one to its left: together with the corners these pin
      // the edges, so a cell one pixel too large fails.
      EXPECT_EQ(w.kit.GETPIXEL(left + 55, y + 21), kBg) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(left - 1, y + 20), kBg) << x << "," << y;
    }
  const int xo = w.xo();
  // The corners of the message cell, columns 10 to 333, and below those of the input cell, 467 to
  // 790. Their different colours tell them apart.
  for (auto [x, y] : {std::pair{10, 80}, {333, 80}, {10, 100}, {333, 100}})
    EXPECT_EQ(w.kit.GETPIXEL(xo + x, y), 20) << x << "," << y;
  for (auto [x, y] : {std::pair{467, 80}, {790, 80}, {467, 100}, {790, 100}})
    EXPECT_EQ(w.kit.GETPIXEL(xo + x, y), 240) << x << "," << y;
  EXPECT_EQ(w.kit.GETPIXEL(xo + 334, 90), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(xo + 466, 90), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(xo + 791, 90), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(xo + 10, 101), kBg);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelGeometry,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}));

// The 800-pixel layout is centred: the shift is (1024 - 800) / 2 = 112, so 10 becomes 122 and 790
// becomes 902.
TEST(Panel, On1024x768ColumnOneStartsAt122AndTheInputCellEndsAt902) {
  PanelWorld w(1024, 768);
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(121, 25), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(122, 25), 7);
  EXPECT_EQ(w.kit.GETPIXEL(902, 100), 240);
  EXPECT_EQ(w.kit.GETPIXEL(903, 100), kBg);
}

TEST(Panel, CellsShowTheirValues) {
  PanelWorld w(1024, 768);
  w.st.TEMP.WDEV = 0.0123L;
  w.st.TEMP.MESSAGE = "view info about Erde";
  w.st.TEMP.INPUTTEXT = "3";
  w.st.OBJECTS[1].VX = -2;
  w.st.OPTIONS.INFOOBJ = 1;
  SHOW(w.st);
  expect_cell_shows(w, 10, 5, " 0.000E+0000");  // TIME
  expect_cell_shows(w, 278, 5, "1");            // STEPNO
  expect_cell_shows(w, 412, 5, "Merkur");
  expect_cell_shows(w, 144, 55, " 1.230E+0000");  // 100 · WDEV
  expect_cell_shows(w, 278, 55, "09:05:03");      // the set clock
  expect_cell_shows(w, 412, 55, "-2.000E+0000");  // velocity x, absolute
  // The last arguments are the cell's colour and its width, 333 - 10 = 323.
  expect_cell_shows(w, 10, 80, "view info about Erde", 20, 323);
  expect_cell_shows(w, 467, 80, "3", 240, 323);
}

TEST(Panel, ALongNameRunsIntoTheGapAndUnderTheNextCell) {
  PanelWorld w;
  SHOW(w.st);
  // The name cell ends at 412 + 110 = 522 and the next starts at 546. Checking the gap first
  // proves that ink found there later comes from the long name.
  EXPECT_FALSE(w.has_ink(523, 5, 545, 25)) << "a short name leaves the gap empty";
  w.st.OBJECTS[1].NAME = std::string(40, 'W');
  SHOW(w.st);
  EXPECT_TRUE(w.has_ink(523, 5, 545, 25));
  // The mass must still be readable, so the overflowing name may not show through this cell.
  expect_cell_shows(w, 546, 5, rtl::real_text(w.st.OBJECTS[1].MASS, 12));
}

TEST(Panel, RunningFiresEveryCyclethPassAndZeroNever) {
  PanelWorld w;
  w.st.OPTIONS.STOPPED = 0;
  w.st.OPTIONS.SHOWCYCLE = 3;
  // The passes find 1, 2 and 3; only the third equals SHOWCYCLE, so it draws and sets the counter
  // back to 1.
  w.st.TEMP.SHOWCOUNT = 1;
  SHOW(w.st);
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(10, 25), kBg);
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 3);
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(10, 25), 7);
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 1);

  w.st.OPTIONS.SHOWCYCLE = 0;
  // Wipes the panel drawn above, which would otherwise hide that nothing new is drawn.
  w.kit.BAR(0, 0, 799, 599, kBg);
  for (int i = 0; i < 10; ++i) SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(10, 25), kBg);
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 11);
  w.st.TEMP.SHOWCOUNT = 2147483647;  // a counter at the top of its range wraps around
  SHOW(w.st);
  // The lowest 32-bit value, written as a difference because 2147483648 does not fit in a 32-bit
  // int.
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, -2147483647 - 1);
}

TEST(Panel, SwitchedOffDrawsNothingButKeepsCounting) {
  PanelWorld w;
  w.st.OPTIONS.PANEL = 0;
  w.st.TEMP.SHOWCOUNT = 5;
  SHOW(w.st);
  // The pass still counts as fired: the counter goes from 5 back to 1 although the panel is off.
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 1);
  EXPECT_EQ(w.kit.GETPIXEL(10, 25), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(10, 100), kBg);
}

// Whatever INFOOBJ holds, the panel never reads past the body table.
TEST(Panel, AnInformationBodyOutsideTheTableShowsTheEmptyEntry) {
  // One value below the table and two above it; 32767 is the largest that the 16-bit cast can
  // hold.
  for (int infoobj : {-1, 1001, 32767}) {
    PanelWorld w;
    w.st.OPTIONS.INFOOBJ = static_cast<std::int16_t>(infoobj);
    SHOW(w.st);
    expect_cell_shows(w, 412, 5, "");              // no name
    expect_cell_shows(w, 546, 5, " 0.000E+0000");  // no mass
  }
}

}  // namespace
