// The extras and help menus, the colour table and the info screen.
#include "sub_menus_check.h"

namespace {

using namespace sub_menus_check;

const std::string kBack =
    "zur\x81"
    "ck";

TEST(ExtrasMenu, ColourTableReturnsToItAndBackGoesToTheMainMenu) {
  check_table({M_EXTRA, "Extras", 350, 210, {"Colortable", kBack}},
              {
                  {210, "k", Screen::Extra, {}, true},
                  {249, "k", Screen::Extra, {}, true},
                  {250, "", Screen::Main},
                  {290, "", Screen::Main},
              });
}

TEST(HelpMenu, InfoReturnsToItAndBackGoesToTheMainMenu) {
  check_table({M_HILFE, "Hilfe", 350, 170, {"Info", kBack}},
              {
                  {170, "k", Screen::Hilfe, {}, true},
                  {210, "", Screen::Main},
                  {250, "", Screen::Main},
              });
}

// The screens leave with one press of any key and leave nothing for the next key read; a press of a
// button does nothing.
TEST(FullScreens, OneKeyOfAnyKindLeavesWithNothingLeftOver) {
  for (auto screen : {COLTAB, M_INFO}) {
    for (bool extended : {false, true}) {
      SCOPED_TRACE(extended ? "cursor up" : "letter");
      SimWorld w;
      w.menu_mode();
      w.display.click(100, 100);
      if (extended)
        w.display.ext(rtl::kScanUp);
      else
        w.display.key('q');
      screen(w.st);
      EXPECT_TRUE(nothing_left(w));
    }
  }
}

TEST(ColourTable, EveryIndexIsA40PixelSquareInIndexOrder) {
  SimWorld w;
  w.menu_mode();
  w.display.key(13);
  COLTAB(w.st);
  const kit::Kit& k = w.kit;
  for (int c = 0; c <= 255; ++c) {
    const int x = 40 * (c % 20), y = 40 * (c / 20);
    SCOPED_TRACE(c);
    EXPECT_EQ(k.GETPIXEL(x, y), c);
    EXPECT_EQ(k.GETPIXEL(x + 39, y + 39), c);
  }
  // The last box keeps its 41st column and row: x 600 to 640, y 480 to 520.
  EXPECT_EQ(k.GETPIXEL(640, 480), 255);
  EXPECT_EQ(k.GETPIXEL(640, 520), 255);
  EXPECT_EQ(k.GETPIXEL(600, 520), 255);
  EXPECT_EQ(k.GETPIXEL(641, 500), 0);
  EXPECT_EQ(k.GETPIXEL(799, 0),
            19);  // the row's last box ends at the screen's edge
  for (int y = 521; y <= 599; ++y)
    for (int x = 0; x <= 799; ++x) ASSERT_EQ(k.GETPIXEL(x, y), 0) << "(" << x << ", " << y << ")";
  for (int y = 481; y <= 520; ++y)  // right of the last box, below the row above
    for (int x = 641; x <= 799; ++x) ASSERT_EQ(k.GETPIXEL(x, y), 0) << "(" << x << ", " << y << ")";
  save_shot(w, "Colortable");
}

TEST(InfoScreen, ShowsTitleProgramAndVersionOnWhite) {
  SimWorld w;
  w.menu_mode();
  w.display.key(13);
  M_INFO(w.st);
  Reference ref;
  ref.kit.BAR(0, 0, 799, 599, 255);
  ref.kit.OUTTEXT(w.st.TITLEFONT, 380, 20, "Info", 2);
  ref.kit.OUTTEXT(w.st.MENUFONT, 20, 70, DIM == 3 ? "VELMORA 3D" : "VELMORA 2D", 0);
  ref.kit.OUTTEXT(w.st.MENUFONT, 20, 100, "Version 0.7.5", 0);
  EXPECT_TRUE(same_pixels(w.kit, ref.kit, 0, 0, 799, 599, "info screen"));
  save_shot(w, "Info");
}

}  // namespace
