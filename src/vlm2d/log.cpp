// The log file of vlm2d: its header, always with 26-wide numbers, and for every logged step one
// line of seven fields per body, in the absolute frame.
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/run/log_text.h"
#include "vlm2d/plane.h"

namespace sim::SIM_NS {
namespace {

// The plane logs every number 26 wide, whatever the style switch holds.
constexpr int kWidth = 26;

}  // namespace

void INITLOG(State& st) { create_log(st, kWidth); }

void LOGFILE(State& st) {
  if (!log_due(st)) return;
  const PlanarBack back(st);
  StepLines lines(st, kWidth);
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    const BODY& b = st.OBJECTS[i];
    real x, y;
    back.to_absolute(b.X, b.Y, x, y);
    real vx = b.VX, vy = b.VY;
    back.turn_back(vx, vy);
    lines.write(b, {x, y, vx, vy});
  }
}

}  // namespace sim::SIM_NS
