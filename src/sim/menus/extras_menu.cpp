// The extras and help menus and the two full screens they open: the colour table and the info
// screen. Neither screen reads or changes a setting; each leaves with one key.
#include "rtl/keys.h"
#include "sim/menus/sub_menu_items.h"
#include "sim/menus/sub_menus.h"
#include "sim/screens/whole_screen.h"

namespace sim::SIM_NS {

namespace {

inline constexpr int kExtraTop = 210;  // pixels; one band lower than the other sub-menus
inline constexpr int kBox = 40;        // pixels; colour table pitch
inline constexpr int kTableW = 800;    // pixels; 20 boxes a row

// One press of any key, an extended key's two codes included, so nothing is left for the next read.
void wait_one_key(State& st) {
  if (st.kit.READKEY() == rtl::kKeyExtended) st.kit.READKEY();
}

// A menu of one full screen, shown again when the screen is left, and "zurück" to the main menu.
Screen screen_menu(State& st, const char* title, int top, const char* label, void (*open)(State&),
                   Screen self) {
  const MenuItem items[] = {{label}, {kBackLabel}};
  switch (MENUSCREEN(st, title, 350, top, items)) {
    case 1: open(st); return self;
    case 2: return Screen::Main;
    default: return Screen::End;
  }
}

}  // namespace

Screen M_EXTRA(State& st) {
  return screen_menu(st, "Extras", kExtraTop, "Colortable", COLTAB, Screen::Extra);
}

Screen M_HILFE(State& st) {
  return screen_menu(st, "Hilfe", kSubmenuTop, "Info", M_INFO, Screen::Hilfe);
}

void M_INFO(State& st) {
  kit::Kit& k = st.kit;
  fill_screen(st, kScreenColour);
  k.OUTTEXT(st.TITLEFONT, 380, 20, "Info", kTitleInk);
  k.OUTTEXT(st.MENUFONT, 20, 70, DIM == 3 ? "VELMORA 3D" : "VELMORA 2D", kInk);
  k.OUTTEXT(st.MENUFONT, 20, 100, "Version 0.7.5", kInk);
  wait_one_key(st);
}

// Every palette index in order as a 41-pixel box at a 40-pixel pitch; each box overdraws the last
// column and row of its neighbours, so the table reads as 40-pixel squares.
void COLTAB(State& st) {
  kit::Kit& k = st.kit;
  fill_screen(st, kTableBackColour);
  int x = 0, y = 0;
  for (int c = 0; c <= 255; ++c) {
    k.BAR(x, y, x + kBox, y + kBox, c);
    x += kBox;
    if (x == kTableW) {
      x = 0;
      y += kBox;
    }
  }
  wait_one_key(st);
}

}  // namespace sim::SIM_NS
