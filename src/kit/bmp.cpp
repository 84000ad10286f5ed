// A screen image as the bytes of an uncompressed 24-bit BMP file: the two headers, then the
// rows bottom-up in the palette's colours, each padded to four bytes.
#include "kit/bmp.h"

namespace kit {
namespace {

constexpr std::uint32_t kHeaderBytes = 54;

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const Image& image) {
  const auto w = static_cast<std::uint32_t>(image.width);
  const auto h = static_cast<std::uint32_t>(image.height);
  const std::uint32_t row_bytes = (w * 3 + 3) / 4 * 4;
  const std::uint32_t pixel_bytes = row_bytes * h;

  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + pixel_bytes);
  out.push_back('B');
  out.push_back('M');
  put_u32(out, kHeaderBytes + pixel_bytes);
  put_u32(out, 0);             // two reserved words
  put_u32(out, kHeaderBytes);  // where the pixels start
  put_u32(out, 40);            // info header size
  put_u32(out, w);
  put_u32(out, h);   // positive: rows stored bottom-up
  put_u16(out, 1);   // planes
  put_u16(out, 24);  // bits a pixel
  put_u32(out, 0);   // no compression
  put_u32(out, pixel_bytes);
  put_u32(out, 2835);  // 72 dots an inch, as pixels a metre
  put_u32(out, 2835);
  put_u32(out, 0);  // no colour table
  put_u32(out, 0);

  for (std::uint32_t row = h; row-- > 0;) {
    for (std::uint32_t col = 0; col < w; ++col) {
      const Rgb c = Kit::palette(image.pixels[row * w + col]);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.resize(out.size() + (row_bytes - w * 3), 0);
  }
  return out;
}

}  // namespace kit
