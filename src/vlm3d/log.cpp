// The log file of vlm3d: its header, made anew by every INITLOG, and the lines of the logged
// steps, one per body, in the absolute frame; the style switch sets the number width.
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/run/log_text.h"
#include "vlm3d/frame.h"

namespace sim::SIM_NS {
namespace {

// Read whenever a log is made or written; every change of the style makes the file anew.
int style_width(const State& st) { return st.OPTIONS.LOGEASY ? 12 : 26; }

}  // namespace

void INITLOG(State& st) { create_log(st, style_width(st)); }

void LOGFILE(State& st) {
  if (!log_due(st)) return;
  const FrameBack back(st);
  StepLines lines(st, style_width(st));
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    const BODY& b = st.OBJECTS[i];
    real x, y, z;
    back.to_absolute(b.X, b.Y, b.Z, x, y, z);
    real vx = b.VX, vy = b.VY, vz = b.VZ;
    back.turn_back(vx, vy, vz);
    lines.write(b, {x, y, z, vx, vy, vz});
  }
}

}  // namespace sim::SIM_NS
