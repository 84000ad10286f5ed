// The RRRGGGBB palette: packing a colour and the levels an index is shown with.
#include <gtest/gtest.h>

#include "kit/kit.h"

namespace {

struct PaletteCase {
  int r, g, b;         // what RGBCOLOR is given
  std::uint8_t index;  // RRRGGGBB
  kit::Rgb shown;      // r3 * 255 / 7, g3 * 255 / 7, b2 * 255 / 3
};

const PaletteCase kCases[] = {
    {255, 255, 255, 255, {255, 255, 255}},
    {0, 0, 0, 0, {0, 0, 0}},
    {255, 0, 0, 224, {255, 0, 0}},
    {0, 255, 0, 28, {0, 255, 0}},
    {0, 0, 255, 3, {0, 0, 255}},
    {31, 31, 63, 0, {0, 0, 0}},      // just below each first step
    {32, 32, 64, 37, {36, 36, 85}},  // each first step
    {128, 64, 192, 139, {145, 72, 255}},
};

TEST(Palette, RgbColorPacksTheTopBitsAsRrrgggbb) {
  for (const auto& c : kCases)
    EXPECT_EQ(kit::Kit::RGBCOLOR(c.r, c.g, c.b), c.index) << c.r << "," << c.g << "," << c.b;
}

TEST(Palette, AnIndexIsShownWithItsLevelsSpreadOverTheFullRange) {
  for (const auto& c : kCases) {
    const kit::Rgb rgb = kit::Kit::palette(c.index);
    EXPECT_EQ(rgb.r, c.shown.r) << int(c.index);
    EXPECT_EQ(rgb.g, c.shown.g) << int(c.index);
    EXPECT_EQ(rgb.b, c.shown.b) << int(c.index);
  }
}

}  // namespace
