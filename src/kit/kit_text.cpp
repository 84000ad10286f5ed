// Text output and the line editor.
//
// The editor's width rule: the text is drawn from x + 2 and the caret is the one-pixel column
// just before the character it stands at (x + 1 + the width of the text before it), so after the
// last character it lies at x + 1 + width(text). A character is taken only while the text is
// shorter than the maximum length and the longer text still keeps that caret column inside the
// field short of its right border, x + width: 2 + width(new text) <= width. The caret starts at
// the end of the pre-filled text.
#include <algorithm>

#include "kit/kit.h"
#include "rtl/keys.h"

namespace kit {

void Kit::draw_text(const Font& font, int x, int y, std::string_view text, std::uint8_t colour,
                    const Clip& clip) {
  for (char ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    const int w = font.glyph_width(c);
    for (int gy = 0; gy < font.height(); ++gy) {
      const int py = y + gy;
      if (py < clip.y1 || py > clip.y2) continue;
      for (int gx = 0; gx < w; ++gx) {
        const int px = x + gx;
        if (px >= clip.x1 && px <= clip.x2 && font.pixel(c, gx, gy))
          fb_[static_cast<std::size_t>(py) * width_ + px] = colour;
      }
    }
    x += w;
  }
}

void Kit::OUTTEXT(const Font& font, int x, int y, std::string_view text, int colour) {
  draw_text(font, x, y, text, static_cast<std::uint8_t>(colour & 0xFF), screen());
}

bool Kit::EDITTEXT(const Font& font, int x, int y, int width, int text_colour, int field_colour,
                   std::string& text, int max_length) {
  const auto ink = static_cast<std::uint8_t>(text_colour & 0xFF);
  const auto paper = static_cast<std::uint8_t>(field_colour & 0xFF);
  const int bottom = y + font.height();
  const Clip s = screen();
  const Clip field{std::max(x, s.x1), std::max(y, s.y1), std::min(x + width, s.x2),
                   std::min(bottom, s.y2)};

  std::string edit = text;
  std::size_t caret = edit.size();
  auto draw = [&](const std::string& shown, bool with_caret) {
    fill(x, y, x + width, bottom, paper, s);
    draw_text(font, x + 2, y, shown, ink, field);
    if (with_caret) {
      const int cx = x + 1 + font.width(std::string_view(shown).substr(0, caret));
      fill(cx, y, cx, bottom - 1, ink, field);
    }
  };

  for (;;) {
    draw(edit, true);
    const std::uint8_t c = READKEY();
    if (c == rtl::kKeyExtended) {
      switch (READKEY()) {
        case rtl::kScanHome: caret = 0; break;
        case rtl::kScanEnd: caret = edit.size(); break;
        case rtl::kScanLeft: caret -= caret > 0 ? 1 : 0; break;
        case rtl::kScanRight: caret += caret < edit.size() ? 1 : 0; break;
        case rtl::kScanDel:
          if (caret < edit.size()) edit.erase(caret, 1);
          break;
        default: break;
      }
    } else if (c == rtl::kKeyEnter) {
      text = edit;
      draw(text, false);
      return true;
    } else if (c == rtl::kKeyEsc) {
      draw(text, false);
      return false;
    } else if (c == rtl::kKeyBackspace) {
      if (caret > 0) edit.erase(--caret, 1);
    } else if (c >= rtl::kKeyBlank && std::ssize(edit) < max_length) {
      std::string longer = edit;
      longer.insert(caret, 1, static_cast<char>(c));
      if (2 + font.width(longer) <= width) {
        edit = std::move(longer);
        ++caret;
      }
    }
  }
}

}  // namespace kit
