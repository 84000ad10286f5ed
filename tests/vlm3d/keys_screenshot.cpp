// The key B: the picture written is the screen as it stood before the prompt was drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "rtl/bytes.h"
#include "sim/program_interface.h"
#include "sim/run/program_world.h"
#include "sim/screens/key_dispatch.h"

using namespace sim::d3;
using testing_support::RunWorld;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector,
// which the size check below catches.
std::vector<std::uint8_t> read_all(const char* name) {
  std::ifstream f(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Screenshot, ShowsTheScreenWithoutThePromptOrTheTypedName) {
  RunWorld w;
  w.st.TEMP.MESSAGE = "hello";
  SHOW(w.st);
  // A copy, so the prompt drawn later does not change it.
  const std::vector<std::uint8_t> before = w.kit.framebuffer();
  // Enter alone accepts the name already in the field, screen.bmp.
  w.display.key('b').key('\r');
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "image saved");
  EXPECT_EQ(w.st.TEMP.LASTKEY, ' ');
  EXPECT_EQ(w.st.TEMP.SHOTIMAGE, nullptr) << "the image is released";
  ASSERT_NE(w.kit.framebuffer(), before) << "the prompt was drawn on the screen";

  const std::vector<std::uint8_t> bmp = read_all("screen.bmp");
  // 54 bytes of headers, then three bytes a pixel. A row of 800 · 3 = 2400 bytes is a multiple of
  // 4, so BMP adds no padding and the index below needs none.
  ASSERT_GE(bmp.size(), 54u + 800 * 600 * 3);
  EXPECT_EQ(rtl::get_i32(&bmp[18]), 800);
  EXPECT_EQ(rtl::get_i32(&bmp[22]), 600);
  EXPECT_EQ(rtl::get_i16(&bmp[28]), 24);
  const std::uint8_t* data = &bmp[rtl::get_i32(&bmp[10])];
  int differing = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      // A BMP with positive height stores its bottom row first, so screen row 0 is row 599 of the
      // data; each pixel is blue, green, red.
      const std::uint8_t* bgr = data + ((599 - y) * 800 + x) * 3;
      const kit::Rgb want = kit::Kit::palette(before[y * 800 + x]);
      differing += bgr[0] != want.b || bgr[1] != want.g || bgr[2] != want.r;
    }
  EXPECT_EQ(differing, 0);
}

TEST(Screenshot, ANameThatCannotBeWrittenSaysSo) {
  RunWorld w;
  // Ten backspaces remove the ten characters of screen.bmp before the new name is typed.
  std::string answer(10, '\b');
  answer += "no-such-folder/x.bmp\r";
  w.display.key('B').text(answer);
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "image not saved");
  EXPECT_EQ(w.st.TEMP.SHOTIMAGE, nullptr);
}

}  // namespace
