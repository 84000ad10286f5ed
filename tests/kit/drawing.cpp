// Modes, colours and the clipped drawing calls in every mode.
#include <gtest/gtest.h>

#include "kit/headless_display.h"
#include "kit/kit.h"

namespace {

// Draws into a headless display through the kit and judges the result from the framebuffer. The
// parameterised tests run once for each mode in the table, with graphics brought up anew by the
// fixture before each one. They draw in a colour that is not yet on the screen, count its pixels
// for the area and probe single points for the position, so a step that reuses a colour has to
// wipe the screen first. The plain tests at the end build their own display and kit, because they
// need one fixed mode or a start that fails.
struct Mode {
  int w, h;
};
const Mode kModes[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};

// A failed assertion in SetUp keeps the test body from running, so no test draws without a mode.
class Drawing : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit.INITGRAPHIX(255, 2));
    ASSERT_TRUE(kit.SETMODEGRAPHIX(GetParam().w, GetParam().h, 256));
  }
  int max_x() const { return GetParam().w - 1; }
  int max_y() const { return GetParam().h - 1; }
  std::size_t count(std::uint8_t colour) const {
    std::size_t n = 0;
    for (std::uint8_t p : kit.framebuffer()) n += p == colour;
    return n;
  }
  // Declared before the kit, which is built on it and must be destroyed first.
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
};

TEST_P(Drawing, ModeGivesItsLargestCoordinatesAndABlackScreen) {
  EXPECT_EQ(kit.GETMAXX(), max_x());
  EXPECT_EQ(kit.GETMAXY(), max_y());
  // Leaves 36 pixels of colour 9, so setting the same mode again passes only if that call blacks
  // the screen.
  kit.BAR(0, 0, 5, 5, 9);
  ASSERT_TRUE(kit.SETMODEGRAPHIX(GetParam().w, GetParam().h, 256));
  EXPECT_EQ(count(0), static_cast<std::size_t>(GetParam().w) * GetParam().h);
}

TEST_P(Drawing, BarIncludesBothCornersGivenInAnyOrder) {
  struct Corners {
    int x1, y1, x2, y2;
  };
  // Thirty pixels from the edge keep the bar and the probes around it on the screen, so a 0 read
  // there is background and not the result of clipping.
  const int x = max_x() - 30, y = max_y() - 30;
  for (const Corners c : {Corners{x, y, x + 20, y + 10}, Corners{x + 20, y + 10, x, y},
                          Corners{x, y + 10, x + 20, y}}) {
    // The three corner orders describe the same bar; without the wipe the first would hide a
    // failure of the others.
    kit.BAR(0, 0, max_x(), max_y(), 0);
    kit.BAR(c.x1, c.y1, c.x2, c.y2, 7);
    // Both corners count: x to x + 20 is 21 columns and y to y + 10 is 11 rows, 231 pixels.
    EXPECT_EQ(count(7), 21u * 11u);
    for (auto [px, py] : {std::pair{x, y}, {x + 20, y}, {x, y + 10}, {x + 20, y + 10}})
      EXPECT_EQ(kit.GETPIXEL(px, py), 7) << px << "," << py;
    for (auto [px, py] : {std::pair{x - 1, y}, {x + 21, y}, {x, y - 1}, {x, y + 11}})
      EXPECT_EQ(kit.GETPIXEL(px, py), 0) << px << "," << py;
  }
}

TEST_P(Drawing, RectangleIsAOnePixelOutlineThroughBothCorners) {
  kit.RECTANGLE(30, 20, 10, 40, 5);
  // The corners span 21 columns and 21 rows; the two vertical sides add only 19 each, since their
  // ends belong to the horizontal ones, 80 in all.
  EXPECT_EQ(count(5), 2u * 21u + 2u * 19u);
  for (auto [px, py] : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}, {20, 20}, {10, 30}})
    EXPECT_EQ(kit.GETPIXEL(px, py), 5) << px << "," << py;
  EXPECT_EQ(kit.GETPIXEL(11, 21), 0);
  EXPECT_EQ(kit.GETPIXEL(20, 30), 0);
}

TEST_P(Drawing, EveryCallIsClippedAtTheModesEdges) {
  const std::size_t all = static_cast<std::size_t>(GetParam().w) * GetParam().h;
  kit.BAR(-50, -50, max_x() + 50, max_y() + 50, 3);
  EXPECT_EQ(count(3), all);

  kit.BAR(0, 0, max_x(), max_y(), 0);
  // Clipping has to cut the sides away; moving the corners to the nearest edge would draw a
  // visible frame here.
  kit.RECTANGLE(-1, -1, max_x() + 1, max_y() + 1, 4);  // every side just off the screen
  kit.BAR(max_x() + 1, 0, max_x() + 9, max_y(), 4);
  kit.BAR(0, max_y() + 1, max_x(), max_y() + 9, 4);
  kit.BAR(-9, -9, -1, -1, 4);
  EXPECT_EQ(count(4), 0u);

  kit.RECTANGLE(-5, -5, max_x(), max_y(), 6);  // only its right and bottom sides show
  // The right side has h pixels and the bottom w, sharing one corner: 800 + 600 - 1 = 1399 in the
  // smallest mode.
  EXPECT_EQ(count(6), static_cast<std::size_t>(GetParam().w + GetParam().h - 1));
  EXPECT_EQ(kit.GETPIXEL(max_x(), 0), 6);
  EXPECT_EQ(kit.GETPIXEL(0, max_y()), 6);
  EXPECT_EQ(kit.GETPIXEL(0, 0), 0);
}

TEST_P(Drawing, PutPixelIgnoresPixelsOffTheScreen) {
  for (auto [px, py] :
       {std::pair{-1, 0}, {0, -1}, {max_x() + 1, 0}, {0, max_y() + 1}, {max_x() + 1, max_y() + 1}})
    kit.PUTPIXEL(px, py, 8);
  EXPECT_EQ(count(8), 0u);
  kit.PUTPIXEL(max_x(), max_y(), 8);
  EXPECT_EQ(kit.GETPIXEL(max_x(), max_y()), 8);
  // Reading off the screen gives 0, even beside a pixel that is set.
  EXPECT_EQ(kit.GETPIXEL(max_x() + 1, max_y()), 0);
}

INSTANTIATE_TEST_SUITE_P(AllModes, Drawing, ::testing::ValuesIn(kModes), [](const auto& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

TEST(Colours, OnlyTheLowEightBitsCount) {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  ASSERT_TRUE(kit.INITGRAPHIX(255, 2));
  ASSERT_TRUE(kit.SETMODEGRAPHIX(800, 600, 256));
  // 261 keeps 5 in its low byte; -1 and 0x1FF below both keep 255.
  kit.BAR(0, 0, 1, 1, 256 + 5);
  kit.PUTPIXEL(5, 5, -1);
  kit.RECTANGLE(10, 10, 12, 12, 0x1FF);
  EXPECT_EQ(kit.GETPIXEL(1, 1), 5);
  EXPECT_EQ(kit.GETPIXEL(5, 5), 255);
  EXPECT_EQ(kit.GETPIXEL(12, 12), 255);
}

TEST(Modes, OnlyTheFourModesWith256ColoursAreSet) {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  ASSERT_TRUE(kit.INITGRAPHIX(255, 2));
  ASSERT_TRUE(kit.SETMODEGRAPHIX(1024, 768, 256));
  struct Request {
    int w, h, colours;
  };
  // Covers an unlisted size, wrong colour counts, and widths and heights that are each listed but
  // not as a pair.
  for (const Request r : {Request{640, 480, 256}, Request{800, 600, 16}, Request{800, 600, 65536},
                          Request{1024, 600, 256}, Request{1600, 1024, 256}, Request{0, 0, 256}}) {
    EXPECT_FALSE(kit.SETMODEGRAPHIX(r.w, r.h, r.colours)) << r.w << "x" << r.h << "x" << r.colours;
    EXPECT_EQ(kit.GETMAXX(), 1023);  // the mode that was set stays
  }
}

TEST(Modes, NoModeWithoutADisplay) {
  kit::HeadlessDisplay display;
  // Has to be set before INITGRAPHIX, the call it makes fail; the mode request after it must then
  // fail too.
  display.fail_init = true;
  kit::Kit kit{display};
  EXPECT_FALSE(kit.INITGRAPHIX(255, 2));
  EXPECT_FALSE(kit.SETMODEGRAPHIX(800, 600, 256));
}

TEST(Modes, CloseGraphixClosesTheDisplay) {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  ASSERT_TRUE(kit.INITGRAPHIX(255, 2));
  ASSERT_TRUE(kit.SETMODEGRAPHIX(800, 600, 256));
  kit.CLOSEGRAPHIX();
  EXPECT_TRUE(display.closed);
}

}  // namespace
