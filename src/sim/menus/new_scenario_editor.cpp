// The new-scenario editor: one form per body, typed row by row from empty fields, each followed by
// the Weiter/Fertig box; then the typed state becomes the start state and the run is reset.
#include "sim/menus/body_form.h"
#include "sim/menus/editor_guard.h"
#include "sim/menus/sub_menus.h"
#include "sim/screens/whole_screen.h"

namespace sim::SIM_NS {

namespace {

// Every row of body n's form, drawn and then typed before the next is drawn. The slot's other
// fields (SX, SY, AUX, the accumulators) stay as the slot holds them.
void fill_form(State& st, int n) {
  BODY& b = st.OBJECTS[n];
  fill_screen(st, kScreenColour);
  draw_form_header(st, n);
  for (const BodyRow& r : kBodyRows) {
    if (!in_form(r)) continue;
    draw_row_label(st, r);
    edit_row(st, b, r, "");
  }
}

// The Weiter/Fertig box: true for "Weiter".
bool another_body(State& st) {
  open_menu_screen(st);
  return two_band_box(st, "Weiter", "Fertig", kFormLabelX);
}

}  // namespace

void M_SCNNEU(State& st) {
  {
    const EditorGuard guard(st);
    std::int16_t& n = st.OPTIONS.NUMOBJ;
    n = 0;
    do {
      ++n;
      fill_form(st, n);
      // The table holds MAXOBJ bodies: on the last one's form "Weiter" ends the scenario as well.
    } while (another_body(st) && n < MAXOBJ);
  }
  take_edited_scenario(st);
}

}  // namespace sim::SIM_NS
