// The menu screen, the toggle and value items, the two-band box, the file-name dialog and the
// "Fehler" screen, driven through the headless kit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/menus/main_menu.h"
#include "sim/menus/menu_kit.h"
#include "sim/menus/menu_support.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using testing_support::count_colour;
using testing_support::retype;
using testing_support::shows_text;

// Puts a fresh world into menu mode for each test. The world is declared first because the two
// references after it point into it, and members are initialised in the order of declaration.
struct MenuTest : ::testing::Test {
  testing_support::SimWorld w;
  State& st = w.st;
  kit::HeadlessDisplay& d = w.display;
  void SetUp() override { w.menu_mode(); }

  // Shows a menu of n equal items and returns the chosen one, counted from 1. The press is queued
  // first, since MENUSCREEN waits for it.
  int choose(int top, int n, int x, int y) {
    std::vector<MenuItem> items(n, MenuItem{"Punkt"});
    d.click(x, y);
    return MENUSCREEN(st, "Titel", 330, top, items);
  }
};

// --- choosing by the y of the press

struct Band {
  int top, n, y, item;
};

TEST_F(MenuTest, PressChoosesByBandWithBorderLineToTheLowerBandAndBottomLineToTheLast) {
  const Band cases[] = {
      {90, 11, 90, 1},   {90, 11, 129, 1},  {90, 11, 130, 2}, {90, 11, 170, 3}, {90, 11, 489, 10},
      {90, 11, 490, 11}, {90, 11, 530, 11}, {170, 6, 170, 1}, {170, 6, 209, 1}, {170, 6, 210, 2},
      {170, 6, 370, 6},  {170, 6, 410, 6},  {210, 2, 249, 1}, {210, 2, 250, 2}, {210, 2, 290, 2},
  };
  for (const Band& c : cases) {
    EXPECT_EQ(choose(c.top, c.n, 400, c.y), c.item) << "top " << c.top << " y " << c.y;
    // The position of the press is left in TEMP, where later code can read it.
    EXPECT_EQ(st.TEMP.CLICKX, 400);
    EXPECT_EQ(st.TEMP.CLICKY, c.y);
  }
}

TEST_F(MenuTest, KeysTypedWhileAMenuWaitsAreDroppedAndKeysAfterThePressKept) {
  // Queued ahead of the press, these keys must neither choose an item nor remain for the next
  // reader.
  d.text("xy").key(27);
  std::vector<MenuItem> items(3, MenuItem{"Punkt"});
  d.click(400, 200).text("5");
  // The press at 200 lies 30 lines below the top and so in the first band.
  EXPECT_EQ(MENUSCREEN(st, "Titel", 330, 170, items), 1);
  ASSERT_TRUE(st.kit.KEYPRESSED()) << "what is typed after the press is type-ahead";
  EXPECT_EQ(st.kit.READKEY(), '5');
  EXPECT_FALSE(st.kit.KEYPRESSED());
}

TEST_F(MenuTest, KeysTypedWhileTheYesNoBoxWaitsAreDropped) {
  // The letter is no answer to the box; only the press at 280, in the upper band, decides.
  d.text("n").click(400, 280);
  EXPECT_TRUE(yes_no(st, "Frage?"));
  EXPECT_FALSE(st.kit.KEYPRESSED());
}

TEST_F(MenuTest, PointerIsConfinedToThePanelSoEveryPressChooses) {
  // The pointer is moved to the nearest point of the panel, here its upper left corner. Four items
  // from 170 end at 170 + 4 · 40 = 330, so the far corner of the screen becomes (510, 330) and
  // chooses the last item.
  EXPECT_EQ(choose(170, 4, 100, 10), 1);
  EXPECT_EQ(st.TEMP.CLICKX, 290);
  EXPECT_EQ(st.TEMP.CLICKY, 170);
  EXPECT_EQ(choose(170, 4, 799, 599), 4);
  EXPECT_EQ(st.TEMP.CLICKX, 510);
  EXPECT_EQ(st.TEMP.CLICKY, 330);
}

TEST_F(MenuTest, ScreenIsWhiteWithFramedPanelBandsLabelsAndTitle) {
  // The first item takes the default colour 0, the second brings its own. Two bands from 170 give
  // lines at 170, 210 and 250.
  const MenuItem items[] = {{"Eins"}, {"Zwei", 187}};
  d.click(400, 180);
  MENUSCREEN(st, "Titel", 330, 170, items);
  const kit::Kit& k = st.kit;
  // One pixel beyond the frame on each side, and both screen corners, must still be white.
  EXPECT_EQ(k.GETPIXEL(289, 180), 255);
  EXPECT_EQ(k.GETPIXEL(511, 180), 255);
  EXPECT_EQ(k.GETPIXEL(400, 169), 255);
  EXPECT_EQ(k.GETPIXEL(400, 251), 255);
  EXPECT_EQ(k.GETPIXEL(0, 0), 255);
  EXPECT_EQ(k.GETPIXEL(799, 599), 255);
  // x 450 lies to the right of the short labels, so black there can only be a line of the frame or
  // between the bands.
  for (int y : {170, 210, 250}) EXPECT_EQ(k.GETPIXEL(450, y), 0) << y;
  for (int x : {290, 510}) EXPECT_EQ(k.GETPIXEL(x, 230), 0) << x;
  EXPECT_EQ(k.GETPIXEL(295, 175), 25);
  EXPECT_EQ(k.GETPIXEL(505, 245), 25);
  EXPECT_TRUE(shows_text(k, st.MENUFONT, 291, 509, 300, 180, "Eins", 0, 25));
  EXPECT_TRUE(shows_text(k, st.MENUFONT, 291, 509, 300, 220, "Zwei", 187, 25));
  EXPECT_TRUE(shows_text(k, st.TITLEFONT, 0, 799, 330, 20, "Titel", 2, 255));
}

// --- toggle and value items

TEST(Toggle, ZeroBecomesOneAndAnySetByteBecomesZero) {
  // Any value but 0 counts as set. Flipping only the lowest bit would turn 7 into 6, which is
  // still set.
  const std::pair<boolean, boolean> cases[] = {{0, 1}, {1, 0}, {7, 0}, {255, 0}};
  for (auto [before, after] : cases) {
    boolean flag = before;
    TOGGLE(flag);
    EXPECT_EQ(flag, after) << int(before);
  }
}

// With `enter` false the edit ends with Esc, and `after` then follows from `before`, not from the
// typed text.
struct RealCase {
  real before;
  const char* typed;
  bool enter;
  real after;
};

TEST_F(MenuTest, RealValueItemStoresWhatTheTextReadsAsWhicheverKeyEndsTheEdit) {
  // A text counts only as a whole: a leading blank is accepted, while a trailing blank, a comma or
  // a unit makes the value 0. There is no error report and the old value is not kept.
  const RealCase cases[] = {
      {0.5L, "1e3", true, 1000.0L},
      {0.5L, " 2.5", true, 2.5L},
      {0.5L, "-1.5E-3", true, -0.0015L},
      {0.5L, "5 ", true, 0},
      {0.5L, "abc", true, 0},
      {0.5L, "1,5", true, 0},
      {0.5L, "5m", true, 0},
      {0.5L, "", true, 0},
      // Esc: the pre-filled text of 18 significant digits is read back.
      {0.1L, "9", false, 0.1L},
      {1.0L / 3, "9", false, 0.333333333333333333L},
      {-2.5e11L, "9", false, -2.5e11L},
  };
  // The comparison is exact. In the Esc rows a typed "9" that got through would be stored as 9 and
  // be noticed.
  for (const RealCase& c : cases) {
    real v = c.before;
    retype(d, c.typed, c.enter);
    EDITREAL(st, v, 250);
    EXPECT_EQ(v, c.after) << c.typed;
    EXPECT_TRUE(d.script_empty());
  }
}

TEST_F(MenuTest, ValueFieldLiesRightOfThePanelOrWhereTheFormPutsIt) {
  real v = 1;
  // Enter alone leaves the pre-filled text as it is, so the value must read back as 1.
  d.key(13);
  EDITREAL(st, v, 250);
  // The default field runs from x 511, next to the panel's frame, to 751. A given x moves it
  // without changing its width: 280 to 520 is 241 pixels as well.
  EXPECT_EQ(st.kit.GETPIXEL(511, 250), 240);
  EXPECT_EQ(st.kit.GETPIXEL(751, 250), 240);
  EXPECT_NE(st.kit.GETPIXEL(510, 250), 240);
  EXPECT_NE(st.kit.GETPIXEL(752, 250), 240);
  EXPECT_NE(st.kit.GETPIXEL(600, 249), 240);
  d.key(13);
  EDITREAL(st, v, 141, 280);
  EXPECT_EQ(st.kit.GETPIXEL(280, 141), 240);
  EXPECT_EQ(st.kit.GETPIXEL(520, 141), 240);
  EXPECT_NE(st.kit.GETPIXEL(279, 141), 240);
  EXPECT_EQ(v, 1);
}

// Serves both integer widths, so the 16-bit test narrows `before` itself; its values all fit.
struct IntCase {
  std::int32_t before;
  const char* typed;
  bool enter;
  std::int32_t after;
};

TEST_F(MenuTest, SixteenBitValueItemKeepsTheLowSixteenBits) {
  // What does not fit wraps: 70000 - 65536 = 4464, 65535 becomes -1 and -32769 + 65536 = 32767. A
  // fraction, an exponent or a trailing blank is no whole number and gives 0.
  const IntCase cases[] = {
      {5, "70000", true, 4464},     {5, "65535", true, -1}, {5, "-32769", true, 32767},
      {5, "-300", true, -300},      {5, "2.5", true, 0},    {5, "1E3", true, 0},
      {5, "12 ", true, 0},          {5, "", true, 0},       {123, "9", false, 123},
      {-32768, "9", false, -32768},
  };
  for (const IntCase& c : cases) {
    std::int16_t v = static_cast<std::int16_t>(c.before);
    retype(d, c.typed, c.enter);
    EDITINT16(st, v, 210);
    EXPECT_EQ(v, c.after) << c.typed;
  }
}

TEST_F(MenuTest, ThirtyTwoBitValueItemTakesItsWholeRangeAndNothingBeyond) {
  // Unlike the 16-bit item, this one does not wrap: one more than the largest value already reads
  // as 0.
  const IntCase cases[] = {
      {5, "2147483647", true, INT32_MAX}, {5, "-2147483648", true, INT32_MIN},
      {5, "2147483648", true, 0},         {5, "12", true, 12},
      {5, "zw\x94lf", true, 0},           {-7, "9", false, -7},
  };
  for (const IntCase& c : cases) {
    std::int32_t v = c.before;
    retype(d, c.typed, c.enter);
    EDITINT32(st, v, 370);
    EXPECT_EQ(v, c.after) << c.typed;
  }
}

// --- the boxes and the dialog

TEST_F(MenuTest, TwoBandBoxTakesTheUpperBandUpToLine299) {
  // The bands run from 260 to 299 and from 300 to 340, so the shared line belongs to the lower
  // one.
  const std::pair<int, bool> cases[] = {
      {260, true}, {299, true}, {300, false}, {320, false}, {340, false}};
  for (auto [y, upper] : cases) {
    d.click(400, y);
    EXPECT_EQ(two_band_box(st, "Ja", "Nein", 380), upper) << y;
  }
  // The box of the last round is still on the screen.
  EXPECT_TRUE(shows_text(st.kit, st.MENUFONT, 291, 509, 380, 270, "Ja", 0, 25));
  EXPECT_TRUE(shows_text(st.kit, st.MENUFONT, 291, 509, 380, 310, "Nein", 0, 25));
}

TEST_F(MenuTest, YesNoBoxShowsItsQuestionAndAnswersNoOnTheMiddleLine) {
  d.click(400, 300);
  EXPECT_FALSE(yes_no(st, "Frage?"));
  EXPECT_TRUE(shows_text(st.kit, st.TITLEFONT, 0, 799, 120, 20, "Frage?", 2, 255));
  d.click(400, 280);
  EXPECT_TRUE(yes_no(st, "Frage?"));
}

struct DialogCase {
  const char* typed;
  bool enter;
  const char* name;
};

TEST_F(MenuTest, FileDialogPassesTheTextUnchangedAndEmptyAfterEsc) {
  // Blanks are kept on both sides. Esc gives an empty name whatever was typed. The field takes 26
  // characters, so the last 4 of the 30 typed are dropped.
  const DialogCase cases[] = {
      {"abc", true, "abc"},
      {"abc ", true, "abc "},
      {" x.sc3", true, " x.sc3"},
      {"", true, ""},
      {"abc", false, ""},
      {"abcdefghijklmnopqrstuvwxyz0123", true, "abcdefghijklmnopqrstuvwxyz"},
  };
  for (const DialogCase& c : cases) {
    retype(d, c.typed, c.enter);
    EXPECT_EQ(file_dialog(st, "sc3 laden", "Name der sc3-Datei:"), c.name) << c.typed;
  }
}

TEST_F(MenuTest, FileDialogDrawsTitlePromptBandAndFieldBelowIt) {
  d.key(27);
  file_dialog(st, "sc3 laden", "Name der sc3-Datei:");
  const kit::Kit& k = st.kit;
  EXPECT_TRUE(shows_text(k, st.TITLEFONT, 0, 799, 305, 20, "sc3 laden", 2, 255));
  // Draws the expected prompt band by hand. The compared region reaches 10 pixels beyond it to the
  // left, right and top, so stray drawing there is found too.
  testing_support::RefScreen ref(255);
  ref.k.BAR(290, 240, 510, 260, 25);
  ref.k.RECTANGLE(290, 240, 510, 260, 0);
  ref.k.OUTTEXT(st.MENUFONT, 300, 240, "Name der sc3-Datei:", 0);
  EXPECT_TRUE(testing_support::same_region(k, ref.k, 280, 230, 520, 260));
  // The field begins on the line right under the band and is 10 pixels wider on either side.
  EXPECT_EQ(k.GETPIXEL(280, 261), 240);
  EXPECT_EQ(k.GETPIXEL(520, 261), 240);
  EXPECT_EQ(k.GETPIXEL(279, 261), 255);
}

// --- the "Fehler" screen

TEST_F(MenuTest, ErrorScreenEndsOnOneKeyOrOnePress) {
  const rtl::IoError e(2, "fehlt.sc3", "file not found");
  // An extended key arrives as two codes. If the screen took only the first, the second would end
  // whatever waits next.
  d.ext(72);
  ERRORSCREEN(st, e);
  EXPECT_FALSE(st.kit.KEYPRESSED());  // both codes of the extended key were taken
  d.click(10, 10);
  ERRORSCREEN(st, e);
  EXPECT_TRUE(d.script_empty());
}

TEST_F(MenuTest, ErrorScreenShowsTitleAndReportOnWhite) {
  const rtl::IoError e(2, "fehlt.sc3", "file not found");
  // Another colour fills the screen first, so white at the end proves that the error screen
  // cleared it.
  st.kit.BAR(0, 0, 799, 599, 7);
  d.click(10, 10);
  ERRORSCREEN(st, e);
  const kit::Kit& k = st.kit;
  const int title_h = st.TITLEFONT.height(), line_h = st.MENUFONT.height();
  const int title_ink = count_colour(k, 0, 20, 799, 20 + title_h - 1, 2);
  const int line_ink = count_colour(k, 0, 240, 799, 240 + line_h - 1, 0);
  EXPECT_GT(title_ink, 0);
  EXPECT_GT(line_ink, 0);
  // Whatever is not ink of the title or the report must be white, over the whole screen.
  EXPECT_EQ(count_colour(k, 0, 0, 799, 599, 255), 800 * 600 - title_ink - line_ink);
  // The report is centred on x 400: a text 101 pixels wide starts at 400 - 50 = 350.
  const int w = st.MENUFONT.width(e.report());
  EXPECT_TRUE(shows_text(k, st.MENUFONT, 0, 799, 400 - w / 2, 240, e.report(), 0, 255));
}

}  // namespace
