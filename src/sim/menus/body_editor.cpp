// The body editor: one body's form at a time, shown anew after every press. Merely showing a form
// rounds its reals to what their width-26 texts read as, so the start state made from them later
// holds exactly the values the user saw.
#include "sim/menus/body_form.h"
#include "sim/run/bounds.h"
#include "sim/menus/editor_guard.h"
#include "sim/menus/sub_menus.h"

namespace sim::SIM_NS {

namespace {

constexpr int BUTTON_Y1 = 460, BUTTON_Y2 = 500;  // pixels
constexpr int FERTIG_X1 = 90, FERTIG_X2 = 190;   // pixels
constexpr int WEITER_X1 = 610, WEITER_X2 = 710;  // pixels

void show_form(State& st, BODY& b, int k) {
  kit::Kit& kit = st.kit;
  clear_screen(st, MENU_WHITE);
  kit.INITMOUSE();
  clear_screen(st, MENU_WHITE);
  draw_form_header(st, k);
  for (const BodyRow& r : BODY_ROWS) {
    if (!in_form(r)) continue;
    draw_row_label(st, r);
    const int fy = r.y + FORM_FIELD_DY;
    const std::string text = row_text(b, r);
    kit.BAR(FORM_FIELD_X, fy, FORM_FIELD_X + FORM_FIELD_W, fy + FORM_BAND_H, MENU_FIELD);
    kit.OUTTEXT(st.MENUFONT, FORM_FIELD_X, fy, text, MENU_INK);
    store_row_text(b, r, text);
  }
  draw_band(st, FERTIG_X1, BUTTON_Y1, FERTIG_X2, BUTTON_Y2, "Fertig", FERTIG_X1 + 10,
            BUTTON_Y1 + 10);
  draw_band(st, WEITER_X1, BUTTON_Y1, WEITER_X2, BUTTON_Y2, "Weiter", WEITER_X1 + 10,
            BUTTON_Y1 + 10);
  kit.WAITBUTTONRELEASED();
  kit.WAITBUTTONPRESSED();
  kit.MOUSECOORDS(st.TEMP.CLICKX, st.TEMP.CLICKY);
  kit.MOUSEOFF();
  kit.drop_keys();
}

// The row whose label band holds y, or none.
const BodyRow* row_at(int y) {
  for (const BodyRow& r : BODY_ROWS)
    if (in_form(r) && y >= r.y && y <= r.y + FORM_BAND_H) return &r;
  return nullptr;
}

}  // namespace

void M_SCNBEA(State& st, std::int16_t k) {
  const EditorGuard guard(st);
  // Only bodies in use are shown; an empty table ends the editor at once.
  int n = k;
  while (n >= 1 && n <= body_count(st)) {
    BODY& b = st.OBJECTS[n];
    show_form(st, b, n);
    const int x = st.TEMP.CLICKX, y = st.TEMP.CLICKY;
    if (x >= FORM_X1 && x <= FORM_X2) {
      if (const BodyRow* r = row_at(y)) edit_row(st, b, *r, row_text(b, *r));
    } else if (y >= BUTTON_Y1 && y <= BUTTON_Y2) {
      if (x >= FERTIG_X1 && x <= FERTIG_X2) return;
      if (x >= WEITER_X1 && x <= WEITER_X2) ++n;  // past the last body the editor ends
    }
  }
}

}  // namespace sim::SIM_NS
