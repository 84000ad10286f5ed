// The scenario options: a new scenario typed body by body, or the bodies of the current one
// changed in place. Either way the bodies' working state becomes the start state as it stands,
// not turned back, so the view frame of that moment becomes the scenario's absolute frame.
#include "sim/menus/body_form.h"
#include "sim/menus/sub_menu_items.h"
#include "sim/menus/sub_menus.h"
#include "sim/run/physics.h"
#include "sim/run/program_run.h"

namespace sim::SIM_NS {

void take_edited_scenario(State& st) {
  take_start_state(st);
  INIT(st);
  new_log(st);
}

Screen M_SCNOPT(State& st) {
  static const MenuItem items[] = {{"neues Scenario"}, {"Scenario bearbeiten"}, {kBackLabel}};
  switch (MENUSCREEN(st, "Scenario Optionen", 275, kSubmenuTop, items)) {
    case 1: M_SCNNEU(st); return Screen::ScnOpt;
    case 2:
      M_SCNBEA(st, 1);
      take_edited_scenario(st);
      return Screen::ScnOpt;
    case 3: return Screen::Main;
    default: return Screen::End;
  }
}

}  // namespace sim::SIM_NS
