// Text cells on the simulation screen.
#include "sim/screens/panel_cells.h"

#include <algorithm>

#include "rtl/number_text.h"
#include "sim/run/bounds.h"

namespace sim::SIM_NS {

// The box is painted before the text, since the other order would cover the text.
void draw_cell(State& st, int x1, int y1, int x2, int y2, int colour, const std::string& text) {
  const int xo = st.OPTIONS.XOFFSET;
  st.kit.BAR(xo + x1, y1, xo + x2, y2, colour);
  st.kit.OUTTEXT(st.MENUFONT, xo + x1, y1, text, kInk);
}

std::string cell_number(real v) { return rtl::real_text(v, 12); }

std::string clock_text(const State& st) {
  std::uint16_t h, m, s, hs;
  st.clock.GETTIME(h, m, s, hs);
  return LEADINGZERO(h) + ":" + LEADINGZERO(m) + ":" + LEADINGZERO(s);
}

bool panel_fires(State& st) {
  std::int32_t& count = st.TEMP.SHOWCOUNT;
  // With SHOWCYCLE 3 and a run in progress, the counter goes 1, 2, 3 and the third call fires.
  if (count != st.OPTIONS.SHOWCYCLE && !st.OPTIONS.STOPPED) {
    count = count_up(count);
    return false;
  }
  count = 1;
  return true;
}

const BODY& info_body(const State& st) {
  // The explicit int gives clamp one common type for its arguments; an INFOOBJ of -1 yields entry
  // 0.
  return st.OBJECTS[std::clamp<int>(st.OPTIONS.INFOOBJ, 0, MAXOBJ)];
}

}  // namespace sim::SIM_NS
