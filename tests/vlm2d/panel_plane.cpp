// The five-column panel of vlm2d and its message line: the cells at their pixels, their texts
// (the view centre, AUX in row 2), and the input cell on the widest screen.
#include <gtest/gtest.h>

#include <string>

#include "sim/program_interface.h"
#include "support/panel_world.h"

using namespace sim::d2;
using testing_support::expect_cell_shows;
using testing_support::PanelWorld;

namespace {

constexpr int kBg = testing_support::kPanelBg;
// Left edges of the cells on an 800 pixel wide screen; wider screens add xo. A cell spans 111
// pixels, both edges included, so the first runs from 45 to 155.
constexpr int kColumns[] = {45, 195, 345, 495, 645};
// Top edges; a cell covers 21 rows, so the last row of cells ends at 75, above the message line at
// 80.
constexpr int kRows[] = {5, 30, 55};

class PanelGeometry : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PanelGeometry, FifteenCellsAndTheMessageLineSitAtTheirPixels) {
  PanelWorld w(GetParam().first, GetParam().second);
  SHOW(w.st);  // stopped: fires on every pass
  const int xo = w.xo();
  for (int y : kRows)
    for (int x : kColumns) {
      // Two opposite corners have to be filled and the pixels just beyond the right, left and
      // lower edges have to be background, which pins down the size of the box.
      EXPECT_EQ(w.kit.GETPIXEL(xo + x, y), 7) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(xo + x + 110, y + 20), 7) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(xo + x + 111, y + 10), kBg) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(xo + x - 1, y + 10), kBg) << x << "," << y;
      EXPECT_EQ(w.kit.GETPIXEL(xo + x + 55, y + 21), kBg) << x << "," << y;
    }
  // The message cell spans 45 to 380 and the input cell 420 to 755, both on rows 80 to 100.
  for (auto [x, y] : {std::pair{45, 80}, {380, 80}, {45, 100}, {380, 100}})
    EXPECT_EQ(w.kit.GETPIXEL(xo + x, y), 20) << x << "," << y;
  for (auto [x, y] : {std::pair{420, 80}, {755, 80}, {420, 100}, {755, 100}})
    EXPECT_EQ(w.kit.GETPIXEL(xo + x, y), 240) << x << "," << y;
  for (int x : {44, 381, 419, 756}) EXPECT_EQ(w.kit.GETPIXEL(xo + x, 90), kBg) << x;
  EXPECT_EQ(w.kit.GETPIXEL(xo + 45, 101), kBg);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelGeometry,
                         ::testing::Values(std::pair{800, 600}, std::pair{1600, 1200}));

// The offset is (1600 − 800) / 2 = 400, which moves the input cell's edges from 420 and 755 to 820
// and 1155.
TEST(Panel, On1600x1200TheInputCellRunsFrom820To1155) {
  PanelWorld w(1600, 1200);
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(820, 80), 240);
  EXPECT_EQ(w.kit.GETPIXEL(1155, 100), 240);
  EXPECT_EQ(w.kit.GETPIXEL(819, 90), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(1156, 90), kBg);
}

TEST(Panel, ShowsTheRunTheViewCentreAndTheBody) {
  PanelWorld w;
  BODY& b = w.st.OBJECTS[1];
  b.AUX = 42;
  // The centre shown is the absolute place at the middle of the view, so an origin of −100 reads
  // as +100 in the first cell of row 2.
  w.st.TEMP.VIEWORIGIN = {-100, 0};
  b.X = -100;  // absolute (0, −100)
  // Shown in percent: 0.5 appears as 50.
  w.st.TEMP.WDEV = 0.5L;
  SHOW(w.st);
  expect_cell_shows(w, 45, 5, " 0.000E+0000");
  expect_cell_shows(w, 195, 5, " 3.600E+0003");
  expect_cell_shows(w, 345, 5, "1");
  expect_cell_shows(w, 495, 5, "Objekt 1");
  expect_cell_shows(w, 645, 5, " 1.000E+0015");
  expect_cell_shows(w, 45, 30, " 1.000E+0002");
  expect_cell_shows(w, 195, 30, " 0.000E+0000");
  expect_cell_shows(w, 345, 30, " 4.200E+0001");
  expect_cell_shows(w, 495, 30, " 0.000E+0000");
  // The body's cells show absolute values: the shift of −100 in x is taken out again, while y
  // stays −100.
  expect_cell_shows(w, 645, 30, "-1.000E+0002");
  expect_cell_shows(w, 195, 55, " 5.000E+0001");
  expect_cell_shows(w, 345, 55, "09:05:03");
  expect_cell_shows(w, 495, 55, " 2.000E+0001");
  expect_cell_shows(w, 645, 55, "-1.500E+0001");
}

TEST(Panel, ACentreAtTheOriginShowsNoMinusSign) {
  PanelWorld w;
  // Negative zeros, where the test above has a positive zero in y. Either way the text has to
  // begin with a blank, not a minus.
  w.st.TEMP.VIEWORIGIN = {-0.0L, -0.0L};
  SHOW(w.st);
  expect_cell_shows(w, 45, 30, " 0.000E+0000");
  expect_cell_shows(w, 195, 30, " 0.000E+0000");
}

TEST(Panel, ATurnedViewShowsTheAbsoluteVelocity) {
  PanelWorld w;
  // The velocity below is given in the turned frame, so the panel has to turn it back by 0.5
  // before showing it.
  w.st.TEMP.VIEWANGLE = 0.5L;
  BODY& b = w.st.OBJECTS[1];
  b.VX = 0;
  b.VY = 2;  // working (0, 2) is absolute (2 sin 0.5, 2 cos 0.5) = (0.9589, 1.7552)
  SHOW(w.st);
  expect_cell_shows(w, 495, 55, " 9.589E-0001");
  expect_cell_shows(w, 645, 55, " 1.755E+0000");
}

TEST(Panel, RunningItFiresOnlyAtItsCycle) {
  PanelWorld w;
  w.st.OPTIONS.STOPPED = 0;
  // From a count of 1 two calls draw nothing; the third draws and sets the count back to 1, ready
  // for the next cycle.
  w.st.TEMP.SHOWCOUNT = 1;  // cycle 3
  SHOW(w.st);
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(45, 5), kBg);
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(45, 5), 7);
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 1);
}

TEST(Panel, SwitchedOffDrawsNothing) {
  PanelWorld w;
  w.st.OPTIONS.PANEL = 0;
  SHOW(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(45, 5), kBg);
  EXPECT_EQ(w.kit.GETPIXEL(45, 80), kBg);
  // With the panel off the count stands still too, although the stopped run would otherwise draw
  // on this call.
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 1);
}

}  // namespace
