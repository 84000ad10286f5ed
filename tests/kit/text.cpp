// The fonts: their sizes, the German letters at their code page positions, the file layout, and
// text drawn with a transparent background.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit_screen.h"
#include "rtl/io_error.h"

namespace {

using kit_test::KitScreen;
using testing_support::run_file;

// The scan covers a's cell only, so b may be asked for columns past its own width; those read as
// no ink.
bool same_glyph(const kit::Font& f, std::uint8_t a, std::uint8_t b) {
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.glyph_width(a); ++x)
      if (f.pixel(a, x, y) != f.pixel(b, x, y)) return false;
  // Catches a b wider than a, whose extra columns the loops never looked at. Without it, a narrow
  // blank glyph would equal a wider one that starts blank.
  return f.glyph_width(a) == f.glyph_width(b);
}

bool has_ink(const kit::Font& f, std::uint8_t c) {
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.glyph_width(c); ++x)
      if (f.pixel(c, x, y)) return true;
  return false;
}

// The name is relative, so callers create their ScratchDir first. The unnamed stream is closed at
// the end of the statement, so the bytes are on file before LOADFONT opens it.
void write_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A 3x2 font in which only "A" has ink, and "B" an advance of 2.
std::vector<std::uint8_t> tiny_font() {
  std::vector<std::uint8_t> f = {'V', 'F', 'N', 'T', 3, 2};
  // One advance for each of the 256 codes follows the 6-byte header. This resize fills only the
  // new elements, so the header stays.
  f.resize(6 + 256, 3);
  f[6 + 'B'] = 2;
  // Two rows of one byte per glyph bring the file to 6 + 256 + 512 = 774 bytes.
  f.resize(6 + 256 + 256 * 2, 0);
  // The rows start at 6 + 256 = 262, so those of "A" (65) are bytes 392 and 393. The top bit is
  // the leftmost pixel: 0xA0 is 1010 0000.
  f[262 + 'A' * 2] = 0xA0;      // X.X
  f[262 + 'A' * 2 + 1] = 0x40;  // .X.
  return f;
}

TEST(Fonts, MenuFontFitsTwelveCharacterNumbersInTheirCell) {
  kit::Font f;
  f.LOADFONT(run_file("fontsvga.fnt"));
  EXPECT_LE(f.width(" 1.000E+0001"), 111);
  EXPECT_LE(f.height(), 21);
  EXPECT_GE(f.height(), 12);
}

// The bounds are fixed numbers; the menu font is not loaded here, so resizing it cannot fail this
// test.
TEST(Fonts, TitleFontIsAboutTwiceTheMenuFont) {
  kit::Font f;
  f.LOADFONT(run_file("font6.fnt"));
  EXPECT_GE(f.height(), 28);
  EXPECT_LE(f.height(), 36);
  EXPECT_GE(f.glyph_width('M'), 14);
}

TEST(Fonts, BothFontsHoldTheGermanLettersAndSquaredAtTheirCodePage437Codes) {
  struct Letter {
    std::uint8_t code;   // the letter
    std::uint8_t plain;  // a glyph it must differ from
  };
  const Letter letters[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'},
                            {0x99, 'O'}, {0x9A, 'U'}, {0xE1, 'B'}, {0xFD, '2'}};
  for (const char* name : {"fontsvga.fnt", "font6.fnt"}) {
    kit::Font f;
    f.LOADFONT(run_file(name));
    for (const Letter l : letters) {
      SCOPED_TRACE(std::string(name) + " code " + std::to_string(l.code));
      EXPECT_TRUE(has_ink(f, l.code));
      EXPECT_FALSE(same_glyph(f, l.code, l.plain));
      // A font that draws "?" for characters it lacks would pass the two checks above.
      EXPECT_FALSE(same_glyph(f, l.code, '?'));
    }
  }
}

TEST(Fonts, FileLayoutIsReadBitByBit) {
  testing_support::ScratchDir dir;
  write_bytes("tiny.fnt", tiny_font());
  kit::Font f;
  f.LOADFONT("tiny.fnt");
  EXPECT_EQ(f.height(), 2);
  EXPECT_EQ(f.width("AA"), 6);
  // The advances add up: 3 for "A" and 2 for "B".
  EXPECT_EQ(f.width("AB"), 5);
  const bool a[2][3] = {{true, false, true}, {false, true, false}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(f.pixel('A', x, y), a[y][x]) << x << "," << y;
  EXPECT_FALSE(f.pixel('A', 3, 0));
}

// Each bad file differs from tiny_font() in one respect, so a failure points at one check: the
// magic, the length (773 bytes instead of 774), or an advance of 4 in a cell 3 wide.
TEST(Fonts, MissingOrMalformedFilesAreIoErrors) {
  testing_support::ScratchDir dir;
  std::vector<std::uint8_t> bad_magic = tiny_font();
  bad_magic[0] = 'X';
  std::vector<std::uint8_t> short_file = tiny_font();
  short_file.pop_back();
  std::vector<std::uint8_t> wide_advance = tiny_font();
  wide_advance[6 + 'B'] = 4;
  write_bytes("magic.fnt", bad_magic);
  write_bytes("short.fnt", short_file);
  write_bytes("wide.fnt", wide_advance);

  struct Case {
    const char* name;
    int code;
  };
  for (const Case c : {Case{"missing.fnt", 2}, Case{"magic.fnt", 100}, Case{"short.fnt", 100},
                       Case{"wide.fnt", 100}}) {
    kit::Font f;
    try {
      f.LOADFONT(c.name);
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const rtl::IoError& e) {
      EXPECT_EQ(e.code(), c.code) << c.name;
    }
    EXPECT_FALSE(f.loaded()) << c.name;
  }
}

TEST_F(KitScreen, OutTextDrawsOnlyTheGlyphsInkOverTheBackground) {
  load_menu_font();
  // With the whole screen at 25, a pixel of another value can only come from OUTTEXT.
  kit.BAR(0, 0, 799, 599, 25);
  const std::string text = "Ab\x81\xFD";
  // Only the low byte, 2, may reach the framebuffer.
  kit.OUTTEXT(menu_font, 100, 200, text, 0x100 + 2);
  const int w = menu_font.width(text), h = menu_font.height();
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const std::uint8_t p = kit.GETPIXEL(x, y);
      const bool inside = x >= 100 && x < 100 + w && y >= 200 && y < 200 + h;
      // ASSERT stops at the first bad pixel instead of reporting up to 480000 of them.
      ASSERT_TRUE(p == 25 || (inside && p == 2)) << x << "," << y << " holds " << int(p);
    }
  // Each character's cell has ink and keeps background between the strokes.
  int x0 = 100;
  for (char c : text) {
    // Where char is signed, 0x81 is negative, so it is cast before it serves as a glyph code.
    const int cw = menu_font.glyph_width(static_cast<std::uint8_t>(c));
    int ink = 0;
    for (int y = 200; y < 200 + h; ++y)
      for (int x = x0; x < x0 + cw; ++x) ink += kit.GETPIXEL(x, y) == 2;
    EXPECT_GT(ink, 0) << int(static_cast<std::uint8_t>(c));
    EXPECT_LT(ink, cw * h) << int(static_cast<std::uint8_t>(c));
    x0 += cw;
  }
}

TEST_F(KitScreen, OutTextIsClippedAtTheScreensEdges) {
  testing_support::ScratchDir dir;
  write_bytes("tiny.fnt", tiny_font());
  kit::Font f;
  f.LOADFONT("tiny.fnt");
  kit.OUTTEXT(f, -1, -1, "A", 9);     // only the second row's middle pixel shows, at (0, 0)
  kit.OUTTEXT(f, 798, 599, "AA", 9);  // only the first row's left pixel shows, at (798, 599)
  // The total also catches clipped pixels that wrap round to another row or edge.
  EXPECT_EQ(count(9), 2u);
  EXPECT_EQ(kit.GETPIXEL(0, 0), 9);
  EXPECT_EQ(kit.GETPIXEL(798, 599), 9);
}

}  // namespace
