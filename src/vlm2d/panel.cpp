// The information panel of vlm2d: three rows of five cells about the run, the view centre and
// the information body, and the message line below them, drawn at their cadence.
#include <array>
#include <string>

#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/screens/panel_cells.h"
#include "vlm2d/plane.h"

namespace sim::SIM_NS {

namespace {
constexpr std::array<int, 5> kColumnX = {45, 195, 345, 495, 645};  // pixels, before XOFFSET
}  // namespace

void SHOW(State& st) {
  if (!panel_fires(st) || !st.OPTIONS.PANEL) return;
  const TEMPREC& t = st.TEMP;
  const BODY& b = info_body(st);
  const PlanarBack back(st);
  real x, y;
  back.to_absolute(b.X, b.Y, x, y);
  real vx = b.VX, vy = b.VY;
  back.turn_back(vx, vy);
  // The absolute point on the middle pixel; subtracted from zero so that a centre at the
  // origin never shows a minus sign.
  real cx = t.VIEWORIGIN.X, cy = t.VIEWORIGIN.Y;
  back.turn_back(cx, cy);

  const auto num = cell_number;
  draw_panel(st, kColumnX,
             {{
                 {num(t.TIME), num(t.DT), rtl::int_text(t.STEPNO), b.NAME, num(b.MASS)},
                 {num(0 - cx), num(0 - cy), num(b.AUX), num(x), num(y)},
                 {num(100 * t.WACTDEV), num(100 * t.WDEV), clock_text(st), num(vx), num(vy)},
             }});
}

}  // namespace sim::SIM_NS
