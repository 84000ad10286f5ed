// Bitmap fonts. The .fnt file, all numbers unsigned bytes:
//
//   offset 0     4 bytes  "VFNT"
//   offset 4     1 byte   cell width W in pixels, 1 to 32
//   offset 5     1 byte   cell height H in pixels, 1 to 64
//   offset 6     256      advance of each code page 437 code in pixels, 0 to W
//   offset 262   256 glyphs, code 0 first, each H rows of (W + 7) / 8 bytes, top row first; in
//                each row the most significant bit of the first byte is the leftmost pixel.
//
// Nothing follows the last glyph; a file of any other size is malformed.
#include "kit/font.h"

#include <cstring>

#include "rtl/files.h"
#include "rtl/io_error.h"

namespace kit {
namespace {

constexpr std::size_t kHeaderBytes = 6 + 256;
// The largest font file, and one byte more so that a longer file shows as too long.
constexpr std::size_t kMostBytes = kHeaderBytes + 256 * 64 * 4 + 1;

}  // namespace

void Font::LOADFONT(const std::string& name) {
  const std::vector<std::uint8_t> file = rtl::read_file(name, kMostBytes);
  auto malformed = [&](const char* why) { return rtl::IoError(rtl::kReadPastEnd, name, why); };
  if (file.size() < kHeaderBytes || std::memcmp(file.data(), "VFNT", 4) != 0)
    throw malformed("not a font file");
  const int w = file[4], h = file[5];
  const std::size_t row_bytes = (static_cast<std::size_t>(w) + 7) / 8;
  if (w < 1 || w > 32 || h < 1 || h > 64) throw malformed("bad glyph size");
  if (file.size() != kHeaderBytes + 256 * h * row_bytes) throw malformed("wrong length");
  for (std::size_t c = 0; c < 256; ++c)
    if (file[6 + c] > w) throw malformed("advance wider than the cell");

  widths_.assign(file.begin() + 6, file.begin() + kHeaderBytes);
  bits_.assign(256 * static_cast<std::size_t>(w) * h, 0);
  const std::uint8_t* glyphs = file.data() + kHeaderBytes;
  for (std::size_t row = 0; row < 256 * static_cast<std::size_t>(h); ++row)
    for (int x = 0; x < w; ++x)
      bits_[row * w + x] = (glyphs[row * row_bytes + x / 8] >> (7 - x % 8)) & 1;
  cell_w_ = w;
  height_ = h;
}

int Font::width(std::string_view text) const {
  int total = 0;
  for (char c : text) total += glyph_width(static_cast<std::uint8_t>(c));
  return total;
}

int Font::glyph_width(std::uint8_t c) const { return loaded() ? widths_[c] : 0; }

bool Font::pixel(std::uint8_t c, int x, int y) const {
  if (x < 0 || y < 0 || x >= cell_w_ || y >= height_) return false;
  return bits_[(static_cast<std::size_t>(c) * height_ + y) * cell_w_ + x] != 0;
}

}  // namespace kit
