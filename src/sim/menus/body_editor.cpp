// The body editor: one body's form at a time, shown anew after every press. Merely showing a form
// rounds its reals to what their width-26 texts read as, so the start state made from them later
// holds exactly the values the user saw.
#include "sim/menus/body_form.h"
#include "sim/menus/editor_guard.h"
#include "sim/menus/sub_menus.h"
#include "sim/run/bounds.h"

namespace sim::SIM_NS {

namespace {

constexpr int kButtonY1 = 460, kButtonY2 = 500;  // pixels
constexpr int kFertigX1 = 90, kFertigX2 = 190;   // pixels
constexpr int kWeiterX1 = 610, kWeiterX2 = 710;  // pixels

void show_form(State& st, BODY& b, int k) {
  kit::Kit& kit = st.kit;
  open_menu_screen(st);
  draw_form_header(st, k);
  for (const BodyRow& r : kBodyRows) {
    if (!in_form(r)) continue;
    draw_row_label(st, r);
    const int fy = r.y + kFormFieldDy;
    const std::string text = row_text(b, r);
    kit.BAR(kFormFieldX, fy, kFormFieldX + kFormFieldW, fy + kFormBandH, kFieldColour);
    kit.OUTTEXT(st.MENUFONT, kFormFieldX, fy, text, kInk);
    store_row_text(b, r, text);
  }
  draw_band(st, kFertigX1, kButtonY1, kFertigX2, kButtonY2, "Fertig", kFertigX1 + 10,
            kButtonY1 + 10);
  draw_band(st, kWeiterX1, kButtonY1, kWeiterX2, kButtonY2, "Weiter", kWeiterX1 + 10,
            kButtonY1 + 10);
  wait_press(st);
}

// The row whose label band holds y, or none.
const BodyRow* row_at(int y) {
  for (const BodyRow& r : kBodyRows)
    if (in_form(r) && y >= r.y && y <= r.y + kFormBandH) return &r;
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
    if (x >= kFormX1 && x <= kFormX2) {
      if (const BodyRow* r = row_at(y)) edit_row(st, b, *r, row_text(b, *r));
    } else if (y >= kButtonY1 && y <= kButtonY2) {
      if (x >= kFertigX1 && x <= kFertigX2) return;
      if (x >= kWeiterX1 && x <= kWeiterX2) ++n;  // past the last body the editor ends
    }
  }
}

}  // namespace sim::SIM_NS
