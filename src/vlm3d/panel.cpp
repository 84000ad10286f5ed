// The information panel of vlm3d: three rows of six cells about the run, the view and the
// information body, and the message line below them, drawn at their cadence.
#include <array>
#include <string>

#include "rtl/numtext.h"
#include "sim/log.h"
#include "sim/program.h"
#include "sim/view.h"
#include "vlm3d/message_line.h"

namespace sim::SIM_NS {

namespace {

constexpr int kCellW = 110, kCellH = 20;  // pixels, both corners included
constexpr int kCellColour = 7;
constexpr std::array<int, 6> kColumnX = {10, 144, 278, 412, 546, 680};  // pixels, before XOFFSET
constexpr std::array<int, 3> kRowY = {5, 30, 55};                       // pixels

std::uint8_t black() { return kit::Kit::RGBCOLOR(0, 0, 0); }

std::string num(real v) { return rtl::real_text(v, 12); }

// Box first, then its text from the box's corner: a long text runs on to the right until the
// next box covers it.
void cell(State& st, int x1, int y1, int x2, int y2, int colour, const std::string& text) {
  const int xo = st.OPTIONS.XOFFSET;
  st.kit.BAR(xo + x1, y1, xo + x2, y2, colour);
  st.kit.OUTTEXT(st.MENUFONT, xo + x1, y1, text, black());
}

std::string clock_text(const State& st) {
  std::uint16_t h, m, s, hs;
  st.clock.GETTIME(h, m, s, hs);
  return LEADINGZERO(h) + ":" + LEADINGZERO(m) + ":" + LEADINGZERO(s);
}

}  // namespace

void draw_message_cell(State& st) {
  cell(st, kMessageX1, kLineY, kMessageX2, kLineY + 20, kMessageColour, st.TEMP.MESSAGE);
}

void SHOW(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  if (t.SHOWCOUNT != o.SHOWCYCLE && !o.STOPPED) {
    ++t.SHOWCOUNT;
    return;
  }
  t.SHOWCOUNT = 1;
  if (!o.PANEL) return;

  const BODY& b = st.OBJECTS[o.INFOOBJ];
  real x, y, z;
  RELATIVTOABSOLUT(st, b.X, b.Y, b.Z, x, y, z);
  real vx = b.VX, vy = b.VY, vz = b.VZ;
  TURNBACK(st, vx, vy, vz);

  const std::array<std::array<std::string, 6>, 3> rows = {{
      {num(t.TIME), num(t.DT), rtl::int_text(t.STEPNO), b.NAME, num(b.MASS), num(b.AUX)},
      {num(t.VIEWPOS.X), num(t.VIEWPOS.Y), num(t.VIEWPOS.Z), num(x), num(y), num(z)},
      {num(100 * t.WACTDEV), num(100 * t.WDEV), clock_text(st), num(vx), num(vy), num(vz)},
  }};
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < kColumnX.size(); ++c)
      cell(st, kColumnX[c], kRowY[r], kColumnX[c] + kCellW, kRowY[r] + kCellH, kCellColour,
           rows[r][c]);

  draw_message_cell(st);
  cell(st, kInputX1, kLineY, kInputX2, kLineY + 20, kInputColour, t.INPUTTEXT);
}

}  // namespace sim::SIM_NS
