// A run world cleared to the background at a screen size, for the tests of the panel, and the
// check of one cell against the same box and text drawn on a screen of its own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sim/run/program_world.h"

namespace testing_support {

constexpr int kPanelBg = 100;  // the background of the test settings

struct PanelWorld : RunWorld {
  explicit PanelWorld(int width = 800, int height = 600) {
    graphics(width, height);
    st.OPTIONS.XOFFSET = static_cast<std::int16_t>((width - 800) / 2);
    kit.BAR(0, 0, kit.GETMAXX(), kit.GETMAXY(), kPanelBg);
  }
  int xo() const { return st.OPTIONS.XOFFSET; }
  bool has_ink(int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (kit.GETPIXEL(x, y) == 0) return true;
    return false;
  }
};

// The cell at (x, y), 800x600 coordinates, shows its box of the colour and the text at its corner.
inline void expect_cell_shows(const PanelWorld& w, int x, int y, const std::string& text,
                              int colour = 7, int x2_off = 110) {
  SimWorld ref;
  ref.load_fonts();
  ref.graphics();
  ref.kit.BAR(0, 0, 799, 599, kPanelBg);
  ref.kit.BAR(10, 5, 10 + x2_off, 25, colour);
  ref.kit.OUTTEXT(ref.st.MENUFONT, 10, 5, text, 0);
  for (int dy = 0; dy <= 20; ++dy)
    for (int dx = 0; dx <= x2_off; ++dx)
      ASSERT_EQ(w.kit.GETPIXEL(w.xo() + x + dx, y + dy), ref.kit.GETPIXEL(10 + dx, 5 + dy))
          << "cell at " << x << "," << y << " should show \"" << text << "\" (pixel " << dx << ","
          << dy << ")";
}

}  // namespace testing_support
