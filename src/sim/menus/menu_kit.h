// The menu screen that all menus share, its item kinds, the pieces the menus, dialogs, boxes and
// editors are drawn from, and the "Fehler" screen that a failed file action shows instead of
// ending the program.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rtl/io_error.h"
#include "sim/run/state.h"
#include "sim/screens/colours.h"

namespace sim::SIM_NS {

struct MenuItem {
  std::string label;
  int colour = kInk;  // palette index of the label
};

inline constexpr int kValueX = 511;  // left edge of a value item's field, right of the panel

// Draws a menu screen (white screen, title, panel from y top, one framed 40-pixel band per item),
// waits for the first press inside the panel and returns the item it chose, 1..n, or 0 for none.
// Sets CLICKX and CLICKY.
int MENUSCREEN(State& st, std::string_view title, int title_x, int top,
               std::span<const MenuItem> items);

// Toggle item: 0 becomes 1, anything else 0.
void TOGGLE(boolean& flag);
// Value items: pre-fill the editor at (x, y) with the value's text (width 26 for a real, plain
// decimal for an integer) and store back whatever it holds when the edit ends, Enter or Esc;
// text that is not a number stores 0, a 16-bit field keeps the low 16 bits. The menus edit at
// x 511; the body forms at x 280.
void EDITREAL(State& st, real& value, int y, int x = kValueX);
void EDITINT16(State& st, std::int16_t& value, int y, int x = kValueX);
void EDITINT32(State& st, std::int32_t& value, int y, int x = kValueX);

// The white "Fehler" screen with the error's report line; waits for a key or a press.
void ERRORSCREEN(State& st, const rtl::IoError& e);

// Runs an action that reads or writes a file; an I/O failure shows the "Fehler" screen instead
// of ending the program. True when the action succeeded.
template <class Action>
bool with_error_screen(State& st, Action&& action) {
  try {
    action();
    return true;
  } catch (const rtl::IoError& e) {
    ERRORSCREEN(st, e);
    return false;
  }
}

// A new log by INITLOG; one that cannot be created shows the "Fehler" screen and leaves the run
// without a log, and one of the program's own files leaves the log and its name as they were.
// True when the log was created.
bool new_log(State& st);

// --- pieces the menus, dialogs, boxes and editors are drawn from
// The white screen with the pointer shown at its centre, on which every menu, box and form opens.
void open_menu_screen(State& st);
// A box filled in the band colour and framed in ink, with a label in the menu font at (lx, ly).
void draw_band(State& st, int x1, int y1, int x2, int y2, std::string_view label, int lx, int ly,
               int label_colour = kInk);
// Takes the first press after all buttons are released into CLICKX and CLICKY, then hides the
// pointer. Keys typed while it waited are dropped: nothing read them, and no later field or
// command may.
void wait_press(State& st);
// wait_press with the pointer confined to the rectangle and placed on its top left corner; the
// pointer is freed after the press.
void take_press(State& st, int x1, int y1, int x2, int y2);
// The two-band box from (290, 260) to (510, 340), labels at label_x: true for a press on the
// upper band (y 260 to 299), false for the lower one with the box's bottom line.
bool two_band_box(State& st, std::string_view upper, std::string_view lower, int label_x);
// The line editor on the menus' field: 240 pixels wide at (x, y), at most 26 characters.
bool edit_field(State& st, std::string& text, int y, int x = kValueX);

}  // namespace sim::SIM_NS
