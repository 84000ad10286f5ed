// The menu screen that all menus share, its item kinds, the main menu and the navigation:
// one loop over screens, each screen's routine returning the next.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rtl/io_error.h"
#include "sim/state.h"

namespace sim::SIM_NS {

enum class Screen {
  End, Main, Einst, Grafik, Aufl, Sonst, Rechen, Dt, Energ, Log, ScnOpt, Extra, Hilfe,
};

struct MenuItem {
  std::string label;
  int colour = 0;
};

// Draws a menu screen (white screen, title, panel from y top, one framed 40-pixel band per item),
// waits for the first press inside the panel and returns the item it chose, 1..n, or 0 for none.
// Sets CLICKX and CLICKY.
int MENUSCREEN(State& st, std::string_view title, int title_x, int top,
               std::span<const MenuItem> items);

// Toggle item: 0 becomes 1, anything else 0.
void TOGGLE(boolean& flag);
// Value items: pre-fill the editor at (511, y) with the value's text, store back what it holds.
void EDITREAL(State& st, real& value, int y);
void EDITINT16(State& st, std::int16_t& value, int y);
void EDITINT32(State& st, std::int32_t& value, int y);

// The white "Fehler" screen with the error's report line; waits for a key or a press.
void ERRORSCREEN(State& st, const rtl::IoError& e);

// The main menu and the navigation; returns to the main loop when the navigation ends.
void M_MAIN(State& st);

}  // namespace sim::SIM_NS
