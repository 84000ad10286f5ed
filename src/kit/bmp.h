// Screen images as uncompressed 24-bit BMP files.
#pragma once
#include <cstdint>
#include <vector>

#include "kit/kit.h"

namespace kit {

// The whole file: a 14-byte file header and a 40-byte info header (54 bytes before the pixels),
// then the rows bottom-up, three bytes a pixel in blue, green, red order from the palette, each
// row padded with zeros to a multiple of 4 bytes.
std::vector<std::uint8_t> encode_bmp(const Image& image);

}  // namespace kit
