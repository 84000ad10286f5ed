// What the sub-menu tests share: driving one menu screen with a click and keys, checking what it
// drew against a title and labels drawn alone on a second kit, and typed-text key sequences. Set
// SUBMENU_SHOTS to a folder to keep a BMP of every screen a table drives.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "rtl/keys.h"
#include "sim/menus/sub_menus.h"
#include "support/fixture.h"

namespace sim::SIM_NS {
inline void PrintTo(Screen s, std::ostream* os) { *os << "Screen#" << static_cast<int>(s); }
}  // namespace sim::SIM_NS

namespace sub_menus_check {

using namespace sim::SIM_NS;
using testing_support::SimWorld;

inline constexpr int kPanelX1 = 290, kPanelX2 = 510;  // pixels

// Keys that empty the line editor and type `text`, then end the edit with Enter.
inline std::string replace_with(const std::string& text) {
  std::string keys{'\0', static_cast<char>(rtl::kScanEnd)};
  keys.append(30, static_cast<char>(rtl::kKeyBackspace));
  return keys + text + "\r";
}
inline const std::string kEnter = "\r", kEsc = "\x1b";

// Pixels of `got` and `want` inside the rectangle (both corners included) must agree.
inline testing::AssertionResult same_pixels(const kit::Kit& got, const kit::Kit& want, int x1,
                                            int y1, int x2, int y2, const std::string& what) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (got.GETPIXEL(x, y) != want.GETPIXEL(x, y))
        return testing::AssertionFailure()
               << what << ": pixel (" << x << ", " << y << ") is " << int(got.GETPIXEL(x, y))
               << ", expected " << int(want.GETPIXEL(x, y));
  return testing::AssertionSuccess();
}

// A second 800x600 kit to draw the expected pictures on.
struct Reference {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  Reference() {
    kit.INITGRAPHIX(255, 2);
    kit.SETMODEGRAPHIX(800, 600, 256);
  }
};

// The menu screen: everything above the panel is the title alone on white at (title_x, 20); inside
// each band's frame, its label alone on the panel colour at (300, band top + 10).
inline testing::AssertionResult shows_menu(const SimWorld& w, const std::string& title, int title_x,
                                           int top, const std::vector<std::string>& labels) {
  Reference ref;
  ref.kit.BAR(0, 0, 799, top - 1, 255);
  ref.kit.OUTTEXT(w.st.TITLEFONT, title_x, 20, title, 2);
  auto result = same_pixels(w.kit, ref.kit, 0, 0, 799, top - 1, "title \"" + title + "\"");
  for (std::size_t k = 0; k < labels.size() && result; ++k) {
    const int band = top + 40 * static_cast<int>(k);
    ref.kit.BAR(kPanelX1 + 1, band + 1, kPanelX2 - 1, band + 39, 25);
    ref.kit.OUTTEXT(w.st.MENUFONT, 300, band + 10, labels[k], 0);
    result = same_pixels(w.kit, ref.kit, kPanelX1 + 1, band + 1, kPanelX2 - 1, band + 39,
                         "band " + std::to_string(k + 1) + " \"" + labels[k] + "\"");
  }
  return result;
}

inline void save_shot(SimWorld& w, const std::string& name) {
  const char* dir = std::getenv("SUBMENU_SHOTS");
  if (!dir) return;
  auto image = w.kit.CREATEIMAGE(0, 0, 799, 599);
  w.kit.CAPTUREIMAGE(0, 0, 799, 599, image.get());
  w.kit.SAVEIMAGEBMP(std::string(dir) + "/" + name + ".bmp", image.get());
  w.kit.REMOVEIMAGE(image);
}

// Nothing typed is left for a later key read, and the script is used up (a press's release may have
// been the last event).
inline testing::AssertionResult nothing_left(SimWorld& w) {
  if (w.kit.KEYPRESSED()) return testing::AssertionFailure() << "a key is left over";
  if (!w.display.script_empty()) return testing::AssertionFailure() << "events are left over";
  return testing::AssertionSuccess();
}

// One row of a menu's table: a press at y inside the panel, what is typed next, the screen that
// must follow and what the chosen item must have changed.
struct Row {
  int click_y;
  std::string keys;
  Screen next;
  std::function<void(State&)> effect = {};
  bool draws_over = false;  // the action shows a screen of its own over the menu
};

// A menu as a test sees it: its routine, what it shows, and the state it is opened with.
struct Menu {
  Screen (*routine)(State&);
  std::string title;
  int title_x;
  int top;
  std::vector<std::string> labels;
  std::function<void(State&)> setup = {};
};

// Opens `menu` in a fresh world; the world stays for more checks.
inline Screen drive(SimWorld& w, const Menu& menu, int click_y, const std::string& keys) {
  w.menu_mode();
  if (menu.setup) menu.setup(w.st);
  w.display.click(400, click_y).text(keys);
  return menu.routine(w.st);
}

// Every row in a fresh world: the screen shows the menu, the row's choice leads to its next screen
// with its effect, and nothing queued is left over.
inline void check_table(const Menu& menu, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE("\"" + menu.title + "\", press at y " + std::to_string(row.click_y));
    testing_support::ScratchDir dir;
    SimWorld w;
    EXPECT_EQ(drive(w, menu, row.click_y, row.keys), row.next);
    if (!row.draws_over) {
      EXPECT_TRUE(shows_menu(w, menu.title, menu.title_x, menu.top, menu.labels));
    }
    if (row.effect) row.effect(w.st);
    EXPECT_TRUE(nothing_left(w));
    std::string name;
    for (char c : menu.title)
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    save_shot(w, name + "_" + std::to_string(row.click_y));
  }
}

}  // namespace sub_menus_check
