// The log options: the log switch, logging of every step, the rate, the style and the file name.
// The switch, the style and the name create the file anew; a name that cannot be created is
// reported and the run goes on without a log until a later creation succeeds. A name of one of
// the program's own files is reported too, but the name goes back and the run keeps its log.
#include "sim/menus/sub_menu_items.h"
#include "sim/menus/sub_menus.h"
#include "sim/run/physics.h"

namespace sim::SIM_NS {

Screen M_LOG(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  const MenuItem items[] = {
      {switch_label(o.LOGON, "LOG an", "LOG aus")},
      {switch_label(o.LOGALL, "LOG all ist an", "LOG all ist aus")},
      {"LOGs pro Sekunde"},
      {switch_label(o.LOGEASY, "LOG-Style: easy", "LOG-Style: complete")},
      {"LOG-Datei-Name"},
      {kBackLabel},
  };
  const int choice = MENUSCREEN(st, "LOG-Datei", 325, kSubmenuTop, items);
  switch (choice) {
    case 1:
      TOGGLE(o.LOGON);
      restart_log_cadence(st);
      new_log(st);
      break;
    case 2: TOGGLE(o.LOGALL); break;
    case 3:
      EDITREAL(st, o.LOGSPERSEC, band_top(choice));
      restart_log_cadence(st);
      break;
    case 4:
      TOGGLE(o.LOGEASY);
      new_log(st);
      break;
    case 5:
      // Esc keeps the name, and the file of that name is created anew all the same.
      edit_field(st, o.LOGNAME, band_top(choice));
      new_log(st);
      break;
    case 6: return Screen::Einst;
    default: return Screen::End;
  }
  return Screen::Log;
}

}  // namespace sim::SIM_NS
