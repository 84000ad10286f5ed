// What the menu tests share: scripted editing and screens drawn by hand to compare with.
#pragma once
#include <string_view>

#include "kit/headless_display.h"
#include "kit/kit.h"

namespace testing_support {

// Empties a field whatever it held and types `text`, then Enter (or Esc).
inline void retype(kit::HeadlessDisplay& d, std::string_view text, bool enter = true) {
  d.ext(79);  // End
  for (int i = 0; i < 30; ++i) d.key(8);
  d.text(text);
  d.key(enter ? 13 : 27);
}

// An 800x600 screen in one colour, to draw what a test expects.
struct RefScreen {
  explicit RefScreen(int bg) {
    k.INITGRAPHIX(255, 2);
    k.SETMODEGRAPHIX(800, 600, 256);
    k.BAR(0, 0, 799, 599, bg);
  }
  kit::HeadlessDisplay d;
  kit::Kit k{d};
};

inline bool same_region(const kit::Kit& a, const kit::Kit& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a.GETPIXEL(x, y) != b.GETPIXEL(x, y)) return false;
  return true;
}

// True when the stripe from x1 to x2, from y down one font height, holds `text` drawn at (x, y)
// in `colour` on `bg` and nothing else.
inline bool shows_text(const kit::Kit& screen, const kit::Font& font, int x1, int x2, int x, int y,
                       std::string_view text, int colour, int bg) {
  RefScreen ref(bg);
  ref.k.OUTTEXT(font, x, y, text, colour);
  return same_region(screen, ref.k, x1, y, x2, y + font.height() - 1);
}

// How many pixels of a rectangle have the colour.
inline int count_colour(const kit::Kit& k, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += k.GETPIXEL(x, y) == colour;
  return n;
}

}  // namespace testing_support
