// The menu screen and its item kinds, the pieces every menu, dialog and box is drawn from, and
// the "Fehler" screen that replaces the end of the program when a file action fails.
#include "sim/menus/menu_kit.h"

#include <algorithm>

#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/screens/whole_screen.h"

namespace sim::SIM_NS {

namespace {

constexpr int kPanelX1 = 290, kPanelX2 = 510;  // pixels
constexpr int kLabelX = 300;                   // pixels
constexpr int kBand = 40;                      // pixels per item band
constexpr int kFieldWidth = 240;               // pixels
constexpr int kFieldChars = 26;

// Item k when top + 40(k - 1) <= y <= top + 40k - 1; the last band also takes the panel's bottom
// line. 0 for a press outside the panel.
int band_choice(int y, int top, int n) {
  if (y < top || y > top + kBand * n) return 0;
  return std::min((y - top) / kBand + 1, n);
}

// One key (both codes of an extended one) or one press of any button.
void wait_key_or_press(State& st) {
  st.kit.WAITBUTTONRELEASED();
  st.kit.WAITKEYORBUTTON();
  // Keys typed while the screen waited would otherwise reach the run's key commands later.
  while (st.kit.KEYPRESSED()) st.kit.READKEY();
}

}  // namespace

void open_menu_screen(State& st) {
  fill_screen(st, kScreenColour);
  st.kit.INITMOUSE();
  fill_screen(st, kScreenColour);
}

void draw_band(State& st, int x1, int y1, int x2, int y2, std::string_view label, int lx, int ly,
               int label_colour) {
  st.kit.BAR(x1, y1, x2, y2, kBandColour);
  st.kit.RECTANGLE(x1, y1, x2, y2, kInk);
  st.kit.OUTTEXT(st.MENUFONT, lx, ly, label, label_colour);
}

void wait_press(State& st) {
  kit::Kit& k = st.kit;
  k.WAITBUTTONRELEASED();
  k.WAITBUTTONPRESSED();
  k.MOUSECOORDS(st.TEMP.CLICKX, st.TEMP.CLICKY);
  k.MOUSEOFF();
  k.drop_keys();
}

// Freeing the pointer after the press leaves it where it was: the whole screen holds the area.
void take_press(State& st, int x1, int y1, int x2, int y2) {
  kit::Kit& k = st.kit;
  k.SETMOUSEAREA(x1, y1, x2, y2);
  k.SETMOUSEPOSITION(x1, y1);
  wait_press(st);
  k.SETMOUSEAREA(0, 0, k.GETMAXX(), k.GETMAXY());
}

bool two_band_box(State& st, std::string_view upper, std::string_view lower, int label_x) {
  kit::Kit& k = st.kit;
  k.BAR(kPanelX1, 260, kPanelX2, 340, kBandColour);
  k.RECTANGLE(kPanelX1, 260, kPanelX2, 300, kInk);
  k.RECTANGLE(kPanelX1, 300, kPanelX2, 340, kInk);
  k.OUTTEXT(st.MENUFONT, label_x, 270, upper, kInk);
  k.OUTTEXT(st.MENUFONT, label_x, 310, lower, kInk);
  take_press(st, kPanelX1, 260, kPanelX2, 340);
  return st.TEMP.CLICKY >= 260 && st.TEMP.CLICKY <= 299;
}

bool edit_field(State& st, std::string& text, int y, int x) {
  return st.kit.EDITTEXT(st.MENUFONT, x, y, kFieldWidth, kInk, kFieldColour, text, kFieldChars);
}

int MENUSCREEN(State& st, std::string_view title, int title_x, int top,
               std::span<const MenuItem> items) {
  const int n = static_cast<int>(items.size());
  open_menu_screen(st);
  // Neighbouring bands share their border line; each band draws it again as its own top.
  for (int k = 1; k <= n; ++k) {
    const int y = top + kBand * (k - 1);
    draw_band(st, kPanelX1, y, kPanelX2, y + kBand, items[k - 1].label, kLabelX, y + 10,
              items[k - 1].colour);
  }
  st.kit.OUTTEXT(st.TITLEFONT, title_x, 20, title, kTitleInk);
  take_press(st, kPanelX1, top, kPanelX2, top + kBand * n);
  return band_choice(st.TEMP.CLICKY, top, n);
}

void TOGGLE(boolean& flag) { flag = flag == 0 ? 1 : 0; }

void EDITREAL(State& st, real& value, int y, int x) {
  std::string text = rtl::real_text(value, kFieldChars);
  edit_field(st, text, y, x);
  value = rtl::text_to_real(text);
}

void EDITINT32(State& st, std::int32_t& value, int y, int x) {
  std::string text = rtl::int_text(value);
  edit_field(st, text, y, x);
  value = rtl::text_to_int(text);
}

void EDITINT16(State& st, std::int16_t& value, int y, int x) {
  std::int32_t wide = value;
  EDITINT32(st, wide, y, x);
  value = static_cast<std::int16_t>(wide);  // the low 16 bits
}

void ERRORSCREEN(State& st, const rtl::IoError& e) {
  const int centre = (st.kit.GETMAXX() + 1) / 2;  // pixels; it may show in the simulation mode
  const std::string line = e.report();
  fill_screen(st, kScreenColour);
  st.kit.OUTTEXT(st.TITLEFONT, centre - st.TITLEFONT.width("Fehler") / 2, 20, "Fehler", kTitleInk);
  st.kit.OUTTEXT(st.MENUFONT, std::max(0, centre - st.MENUFONT.width(line) / 2), 240, line, kInk);
  wait_key_or_press(st);
}

bool new_log(State& st) {
  return with_error_screen(st, [&] { INITLOG(st); });
}

}  // namespace sim::SIM_NS
