// The information panel of vlm3d: three rows of six cells about the run, the view and the
// information body, and the message line below them, drawn at their cadence.
#include <array>
#include <string>

#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/screens/panel_cells.h"

namespace sim::SIM_NS {

namespace {
constexpr std::array<int, 6> kColumnX = {10, 144, 278, 412, 546, 680};  // pixels, before XOFFSET
}  // namespace

void SHOW(State& st) {
  if (!panel_fires(st) || !st.OPTIONS.PANEL) return;
  const TEMPREC& t = st.TEMP;
  const BODY& b = info_body(st);
  real x, y, z;
  RELATIVTOABSOLUT(st, b.X, b.Y, b.Z, x, y, z);
  real vx = b.VX, vy = b.VY, vz = b.VZ;
  TURNBACK(st, vx, vy, vz);

  const auto num = cell_number;
  draw_panel(
      st, kColumnX,
      {{
          {num(t.TIME), num(t.DT), rtl::int_text(t.STEPNO), b.NAME, num(b.MASS), num(b.AUX)},
          {num(t.VIEWPOS.X), num(t.VIEWPOS.Y), num(t.VIEWPOS.Z), num(x), num(y), num(z)},
          {num(100 * t.WACTDEV), num(100 * t.WDEV), clock_text(st), num(vx), num(vy), num(vz)},
      }});
}

}  // namespace sim::SIM_NS
