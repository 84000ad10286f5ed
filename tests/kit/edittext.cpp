// The line editor driven by scripted keys, in the menu font (8 pixels a character).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit_screen.h"
#include "rtl/keys.h"

namespace {

using kit::HeadlessDisplay;
using kit_test::KitScreen;

// Feeds scripted keys to EDITTEXT and checks the text, the return value and the drawn field. The
// table cases queue their keys first and then call the editor, which reads them until Enter or Esc
// ends the edit. The field tests queue no ending key, so the editor throws when the script runs
// dry and leaves the field on the screen as it looks while waiting. Expected columns follow from
// the menu font's 8-pixel characters, so that font is loaded before each edit.
struct EditCase {
  const char* name;
  std::string before;
  int max_length;
  int width;  // pixels
  std::function<void(HeadlessDisplay&)> keys;
  std::string after;
  bool entered;
};

// The helpers return the display so that calls nest, and the innermost queues first:
// enter(home(d).text("x")) gives Home, x, Enter.
HeadlessDisplay& home(HeadlessDisplay& d) { return d.ext(rtl::kScanHome); }
HeadlessDisplay& left(HeadlessDisplay& d) { return d.ext(rtl::kScanLeft); }
HeadlessDisplay& enter(HeadlessDisplay& d) { return d.key(rtl::kKeyEnter); }

// A 26-character number text, as a value item pre-fills it.
const std::string kNumber = " 1.00000000000000000E+0001";

// The caret starts after the existing text. Either limit can stop typing: the full number needs 2
// + 8 * 26 = 210 of its 240 pixels, so there the length of 26 refuses the 5, and the 7 fits only
// after Backspace.
const EditCase kCases[] = {
    {"TypingAppendsAtTheEnd", "abc", 26, 240, [](auto& d) { enter(d.text("d")); }, "abcd", true},
    {"HomeThenType", "abc", 26, 240, [](auto& d) { enter(home(d).text("x")); }, "xabc", true},
    {"LeftTwiceThenType", "abc", 26, 240, [](auto& d) { enter(left(left(d)).text("x")); }, "axbc",
     true},
    {"LeftStopsAtTheStart", "ab", 26, 240, [](auto& d) { enter(left(left(left(d))).text("x")); },
     "xab", true},
    {"RightAfterHome", "abc", 26, 240,
     [](auto& d) { enter(home(d).ext(rtl::kScanRight).text("x")); }, "axbc", true},
    {"RightStopsAtTheEnd", "ab", 26, 240, [](auto& d) { enter(d.ext(rtl::kScanRight).text("x")); },
     "abx", true},
    {"EndAfterHome", "abc", 26, 240, [](auto& d) { enter(home(d).ext(rtl::kScanEnd).text("x")); },
     "abcx", true},
    {"BackspaceDeletesBeforeTheCaret", "abc", 26, 240,
     [](auto& d) { enter(left(d).key(rtl::kKeyBackspace)); }, "ac", true},
    {"BackspaceAtTheStartDoesNothing", "abc", 26, 240,
     [](auto& d) { enter(home(d).key(rtl::kKeyBackspace)); }, "abc", true},
    {"DelDeletesAtTheCaret", "abc", 26, 240, [](auto& d) { enter(home(d).ext(rtl::kScanDel)); },
     "bc", true},
    {"DelAtTheEndDoesNothing", "abc", 26, 240, [](auto& d) { enter(d.ext(rtl::kScanDel)); }, "abc",
     true},
    {"OtherKeysAreIgnored", "abc", 26, 240,
     [](auto& d) {
       // None of these may change the text or end the edit; the Enter queued last does that.
       enter(d.ext(rtl::kScanUp).ext(rtl::kScanF1).ext(rtl::kScanPgDn).key(rtl::kKeyTab).key(1));
     },
     "abc", true},
    {"CodesUpTo255AreTaken", "a", 26, 240, [](auto& d) { enter(d.text(" \x81\xFD\xFF")); },
     "a \x81\xFD\xFF", true},
    {"NoMoreThanTheMaximumLength", "", 3, 240, [](auto& d) { enter(d.text("abcd")); }, "abc", true},
    // 2 + 8 * 6 = 50 still fits a field 50 wide; a seventh character would not.
    {"NoMoreThanFitsTheWidth", "", 26, 50, [](auto& d) { enter(d.text("abcdefgh")); }, "abcdef",
     true},
    {"FullNumberTakesNothingUntilOneIsDeleted", kNumber, 26, 240,
     [](auto& d) { enter(d.text("5").key(rtl::kKeyBackspace).text("7")); },
     " 1.00000000000000000E+0007", true},
    {"EscKeepsTheTextAsItWas", "abc", 26, 240,
     [](auto& d) { d.text("xy").key(rtl::kKeyBackspace).key(rtl::kKeyEsc); }, "abc", false},
    {"EnterOnAnEmptyField", "", 26, 240, [](auto& d) { enter(d); }, "", true},
};

// KitScreen is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class EditText : public KitScreen, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditText, EditsAsTheKeysSay) {
  load_menu_font();
  ASSERT_EQ(menu_font.glyph_width('a'), 8);
  const EditCase& c = GetParam();
  std::string text = c.before;
  c.keys(display);
  EXPECT_EQ(kit.EDITTEXT(menu_font, 511, 170, c.width, 0, 240, text, c.max_length), c.entered);
  EXPECT_EQ(text, c.after);
  // Catches an editor that returns early with the right text but leaves keys unread.
  EXPECT_TRUE(display.script_empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, EditText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The field as it waits for the next key: the script runs dry there.
class EditField : public KitScreen {
 protected:
  void edit_until_dry(std::string text) {
    load_menu_font();
    // Colour 255 around the field tells untouched pixels from the field's own 240.
    kit.BAR(0, 0, 799, 599, 255);
    EXPECT_THROW(kit.EDITTEXT(menu_font, 280, 261, 240, 0, 240, text, 26), kit::ScriptExhausted);
  }
  // Rows of column x, from y 261, that hold the colour.
  int rows_with(int x, std::uint8_t colour) const {
    int n = 0;
    // Stops one row short of the field's bottom row, so a full-height caret counts exactly the
    // font height.
    for (int y = 261; y < 261 + menu_font.height(); ++y) n += kit.GETPIXEL(x, y) == colour;
    return n;
  }
};

TEST_F(EditField, FillsFromXyToXPlusWidthAndTheFontHeight) {
  edit_until_dry("");
  // The far edges are inclusive: the field covers x 280 to 520, 241 columns, and one row more than
  // the font height.
  const int bottom = 261 + menu_font.height();
  for (auto [x, y] : {std::pair{280, 261}, {520, 261}, {520, bottom}, {300, bottom}})
    EXPECT_EQ(kit.GETPIXEL(x, y), 240) << x << "," << y;
  for (auto [x, y] : {std::pair{279, 261}, {521, 261}, {280, 260}, {280, bottom + 1}})
    EXPECT_EQ(kit.GETPIXEL(x, y), 255) << x << "," << y;
  // The field must have reached the display before the editor waits, not just the framebuffer.
  EXPECT_GT(display.presents, 0);
  EXPECT_EQ(display.frame, kit.framebuffer());
}

TEST_F(EditField, CaretStandsAfterThePrefilledText) {
  edit_until_dry("ab");
  // Two characters of 8 pixels put the caret at x 297, one pixel left of where the next character
  // would start.
  EXPECT_EQ(rows_with(280 + 1 + 16, 0), menu_font.height());
  EXPECT_EQ(rows_with(280 + 1, 0), 0);
}

TEST_F(EditField, HomeMovesTheCaretBeforeTheFirstCharacter) {
  display.ext(rtl::kScanHome);
  edit_until_dry("ab");
  EXPECT_EQ(rows_with(280 + 1, 0), menu_font.height());
  // Column 297 is also the last one of the b's cell and may hold ink, so the test rules out only a
  // full-height line.
  EXPECT_LT(rows_with(280 + 1 + 16, 0), menu_font.height());
}

TEST_F(EditField, TextStartsTwoPixelsIntoTheField) {
  edit_until_dry("\xDB");  // the full block: every pixel of its cell is ink
  // The caret stands at x 289, after the block, so ink in column 281 could only come from text
  // that starts too early.
  EXPECT_EQ(rows_with(281, 0), 0);
  EXPECT_GT(rows_with(282, 0), 0);
}

}  // namespace
