// Bitmap fonts loaded from .fnt files (the format is documented in font.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class Font {
 public:
  // Reads the font file; an IoError (2 when missing, 100 when short or malformed) otherwise.
  void LOADFONT(const std::string& name);
  int height() const { return height_; }
  int width(std::string_view text) const;  // advance of the text in pixels, code page 437
  bool loaded() const { return height_ > 0; }

  // Glyph access for the kit's text output.
  int glyph_width(std::uint8_t c) const;
  bool pixel(std::uint8_t c, int x, int y) const;

 private:
  int height_ = 0;
  std::vector<std::uint8_t> widths_;  // 256 advances
  std::vector<std::uint8_t> bits_;    // 256 glyphs, row-major, one byte a pixel
  int cell_w_ = 0;
};

}  // namespace kit
