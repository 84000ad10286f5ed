// The energy options: the two energy checks and their limits, held as fractions and shown and typed
// in percent.
#include "sim/menus/sub_menu_items.h"
#include "sim/menus/sub_menus.h"

namespace sim::SIM_NS {

namespace {

void edit_percent(State& st, real& fraction, int y) {
  real percent = 100 * fraction;
  EDITREAL(st, percent, y);
  fraction = percent / 100;
}

}  // namespace

Screen M_ENERG(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  const MenuItem items[] = {
      {switch_label(o.WCHECK, "W-Check ist an", "W-Check ist aus")},
      {"W-Grenze (%)"},
      {switch_label(o.WACTCHECK, "W(act)-Check ist an", "W(act)-Check ist aus")},
      {"W(act)-Grenze (%)"},
      {kBackLabel},
  };
  const int choice = MENUSCREEN(st, "Energie-Check", 295, kSubmenuTop, items);
  switch (choice) {
    case 1: TOGGLE(o.WCHECK); break;
    case 2: edit_percent(st, o.WLIMIT, band_top(choice)); break;
    case 3: TOGGLE(o.WACTCHECK); break;
    case 4: edit_percent(st, o.WACTLIMIT, band_top(choice)); break;
    case 5: return Screen::Einst;
    default: return Screen::End;
  }
  return Screen::Energ;
}

}  // namespace sim::SIM_NS
