// A headless kit in the 800x600 mode, whose display remembers what the kit asked of it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/headless_display.h"
#include "kit/kit.h"
#include "support/fixture.h"

namespace kit_test {

struct RecordingDisplay : kit::HeadlessDisplay {
  std::vector<std::uint8_t> frame;  // the last framebuffer shown
  bool pointer_visible = false;
  int pointer_x = -1, pointer_y = -1;  // pixels, as last presented
  int warp_x = -1, warp_y = -1;        // pixels, the last warp

  bool present(std::span<const std::uint8_t> pixels, int w, int h, bool visible, int x,
               int y) override {
    if (!kit::HeadlessDisplay::present(pixels, w, h, visible, x, y)) return false;
    frame.assign(pixels.begin(), pixels.end());
    pointer_visible = visible;
    pointer_x = x;
    pointer_y = y;
    return true;
  }
  void warp_pointer(int x, int y) override {
    warp_x = x;
    warp_y = y;
  }
};

class KitScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit.INITGRAPHIX(255, 2));
    ASSERT_TRUE(kit.SETMODEGRAPHIX(800, 600, 256));
  }
  void load_menu_font() { menu_font.LOADFONT(testing_support::run_file("fontsvga.fnt")); }

  // How many pixels of the framebuffer hold the colour.
  std::size_t count(std::uint8_t colour) const {
    std::size_t n = 0;
    for (std::uint8_t p : kit.framebuffer()) n += p == colour;
    return n;
  }

  RecordingDisplay display;
  kit::Kit kit{display};
  kit::Font menu_font;
};

}  // namespace kit_test
