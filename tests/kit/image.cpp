// Screen images: capture, the bytes of the BMP file, and a save that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "kit_screen.h"

namespace {

using kit_test::KitScreen;
using Bytes = std::vector<std::uint8_t>;

Bytes read_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(KitScreen, ScreenshotIsA24BitBmpByteByByte) {
  testing_support::ScratchDir dir;
  const std::uint8_t top[] = {224, 28, 3};     // red, green, blue
  const std::uint8_t bottom[] = {255, 0, 37};  // white, black, (36, 36, 85)
  for (int x = 0; x < 3; ++x) {
    kit.PUTPIXEL(10 + x, 20, top[x]);
    kit.PUTPIXEL(10 + x, 21, bottom[x]);
  }
  auto image = kit.CREATEIMAGE(12, 21, 10, 20);
  ASSERT_EQ(image->width, 3);
  ASSERT_EQ(image->height, 2);
  kit.CAPTUREIMAGE(10, 20, 12, 21, image.get());
  ASSERT_TRUE(kit.SAVEIMAGEBMP("shot.bmp", image.get()));

  // The bytes laid out by the file's fields.
  // clang-format off
  const Bytes want = {
      'B', 'M', 78, 0, 0, 0,  0, 0, 0, 0,  54, 0, 0, 0,    // file header: size, reserved, offset
      40, 0, 0, 0,  3, 0, 0, 0,  2, 0, 0, 0,  1, 0,  24, 0,  // info: size, width, height, planes, bits
      0, 0, 0, 0,  24, 0, 0, 0,                            // no compression, pixel bytes
      0x13, 0x0B, 0, 0,  0x13, 0x0B, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
      0xFF, 0xFF, 0xFF,  0, 0, 0,  0x55, 0x24, 0x24,  0, 0, 0,  // bottom row first, B G R, padded
      0, 0, 0xFF,  0, 0xFF, 0,  0xFF, 0, 0,  0, 0, 0,
  };
  // clang-format on
  EXPECT_EQ(read_bytes("shot.bmp"), want);
  kit.REMOVEIMAGE(image);
  EXPECT_EQ(image, nullptr);
}

TEST_F(KitScreen, CaptureTakesTheRectangleAndZeroOffTheScreen) {
  kit.BAR(0, 0, 799, 599, 9);
  kit.PUTPIXEL(799, 599, 4);
  auto image = kit.CREATEIMAGE(0, 0, 2, 1);
  kit.CAPTUREIMAGE(800, 600, 798, 599, image.get());
  EXPECT_EQ(image->pixels, (Bytes{9, 4, 0, 0, 0, 0}));
}

TEST_F(KitScreen, WholeScreenImageRowsArePaddedToFourBytes) {
  testing_support::ScratchDir dir;
  ASSERT_TRUE(kit.SETMODEGRAPHIX(1024, 768, 256));
  auto image = kit.CREATEIMAGE(0, 0, kit.GETMAXX(), kit.GETMAXY());
  kit.CAPTUREIMAGE(0, 0, kit.GETMAXX(), kit.GETMAXY(), image.get());
  ASSERT_TRUE(kit.SAVEIMAGEBMP("screen.bmp", image.get()));
  EXPECT_EQ(read_bytes("screen.bmp").size(), 54u + 1024u * 3u * 768u);

  auto odd = kit.CREATEIMAGE(0, 0, 4, 0);  // 5 pixels: 15 bytes padded to 16
  ASSERT_TRUE(kit.SAVEIMAGEBMP("odd.bmp", odd.get()));
  EXPECT_EQ(read_bytes("odd.bmp").size(), 54u + 16u);
}

TEST_F(KitScreen, SaveImageBmpIsFalseWhenTheFileCannotBeWritten) {
  testing_support::ScratchDir dir;
  auto image = kit.CREATEIMAGE(0, 0, 1, 1);
  std::filesystem::create_directory("folder");
  for (const char* name : {"no-such-folder/shot.bmp", "folder", ""})
    EXPECT_FALSE(kit.SAVEIMAGEBMP(name, image.get())) << '"' << name << '"';
  EXPECT_FALSE(kit.SAVEIMAGEBMP("shot.bmp", nullptr));
  EXPECT_FALSE(std::filesystem::exists("shot.bmp"));
}

}  // namespace
