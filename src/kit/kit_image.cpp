// Screen images: made, filled from the screen, written as BMP, released.
#include <algorithm>
#include <cstdlib>

#include "kit/bmp.h"
#include "kit/kit.h"
#include "rtl/files.h"
#include "rtl/io_error.h"

namespace kit {

std::unique_ptr<Image> Kit::CREATEIMAGE(int x1, int y1, int x2, int y2) {
  auto image = std::make_unique<Image>();
  image->width = std::abs(x2 - x1) + 1;
  image->height = std::abs(y2 - y1) + 1;
  image->pixels.assign(static_cast<std::size_t>(image->width) * image->height, 0);
  return image;
}

// Pixels of the rectangle that lie off the screen are captured as 0; a rectangle larger than
// the image fills only what the image holds.
void Kit::CAPTUREIMAGE(int x1, int y1, int x2, int y2, Image* image) {
  if (image == nullptr) return;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int w = std::min(std::abs(x2 - x1) + 1, image->width);
  const int h = std::min(std::abs(y2 - y1) + 1, image->height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image->pixels[static_cast<std::size_t>(y) * image->width + x] = GETPIXEL(left + x, top + y);
}

bool Kit::SAVEIMAGEBMP(const std::string& name, const Image* image) {
  if (image == nullptr) return false;
  try {
    rtl::write_file_atomic(name, encode_bmp(*image));
    return true;
  } catch (const rtl::IoError&) {
    return false;
  }
}

void Kit::REMOVEIMAGE(std::unique_ptr<Image>& image) { image.reset(); }

}  // namespace kit
