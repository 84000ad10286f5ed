// The information panel of vlm2d: three rows of five cells about the run, the view centre and
// the information body, and the message line below them, drawn at their cadence.
#include <algorithm>
#include <array>
#include <string>

#include "rtl/numtext.h"
#include "sim/program.h"
#include "vlm2d/cells.h"
#include "vlm2d/message_line.h"
#include "vlm2d/plane.h"

namespace sim::SIM_NS {

namespace {

constexpr int kCellW = 110, kCellH = 20;                            // pixels, both corners included
constexpr std::array<int, 5> kColumnX = {45, 195, 345, 495, 645};  // pixels, before XOFFSET
constexpr std::array<int, 3> kRowY = {5, 30, 55};                  // pixels

std::string num(real v) { return rtl::real_text(v, 12); }

}  // namespace

void SHOW(State& st) {
  if (!panel_fires(st) || !st.OPTIONS.PANEL) return;
  const TEMPREC& t = st.TEMP;
  const BODY& b = st.OBJECTS[std::clamp<int>(st.OPTIONS.INFOOBJ, 0, MAXOBJ)];
  const PlanarBack back(st);
  real x, y;
  back.to_absolute(b.X, b.Y, x, y);
  real vx = b.VX, vy = b.VY;
  back.turn_back(vx, vy);
  // The absolute point on the middle pixel; subtracted from zero so that a centre at the
  // origin never shows a minus sign.
  real cx = t.VIEWORIGIN.X, cy = t.VIEWORIGIN.Y;
  back.turn_back(cx, cy);

  const std::array<std::array<std::string, 5>, 3> rows = {{
      {num(t.TIME), num(t.DT), rtl::int_text(t.STEPNO), b.NAME, num(b.MASS)},
      {num(0 - cx), num(0 - cy), num(b.AUX), num(x), num(y)},
      {num(100 * t.WACTDEV), num(100 * t.WDEV), clock_text(st), num(vx), num(vy)},
  }};
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < kColumnX.size(); ++c)
      draw_cell(st, kColumnX[c], kRowY[r], kColumnX[c] + kCellW, kRowY[r] + kCellH, kCellColour,
                rows[r][c]);

  draw_message_cell(st, kPlanarLine);
  draw_input_cell(st, kPlanarLine);
}

}  // namespace sim::SIM_NS
