// The planar view frame: the flat projection and the way back to absolute coordinates.
#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "vlm2d/plane.h"

namespace sim::SIM_NS {

PlanarProjector::PlanarProjector(const State& st)
    : zoom_(st.OPTIONS.ZOOM),
      centre_x_(st.kit.GETMAXX() / 2),
      max_y_(st.kit.GETMAXY()),
      centre_y_(st.kit.GETMAXY() / 2) {}

bool PlanarProjector::project(real x, real y, std::int32_t& sx, std::int32_t& sy) const {
  const real px = zoom_ * x;
  const real py = zoom_ * y;
  // Written so that a NaN fails as well; the test is on the unrounded offsets.
  if (!(px > -32768 && px < 32767 && py > -32768 && py < 32767)) return false;
  sx = centre_x_ + rtl::ROUND(px);
  sy = max_y_ - (centre_y_ + rtl::ROUND(py));
  return true;
}

void REALTOSCREEN(State& st, real x, real y, std::int32_t& sx, std::int32_t& sy) {
  st.TEMP.ONSCREEN = 0;
  if (PlanarProjector(st).project(x, y, sx, sy)) st.TEMP.ONSCREEN = 1;
}

PlanarBack::PlanarBack(const State& st) : origin_(st.TEMP.VIEWORIGIN), back_(-st.TEMP.VIEWANGLE) {}

void PlanarBack::turn_back(real& vx, real& vy) const { back_.apply(vx, vy); }

void PlanarBack::to_absolute(real x, real y, real& X, real& Y) const {
  X = x - origin_.X;
  Y = y - origin_.Y;
  back_.apply(X, Y);
}

void RELATIVTOABSOLUT(State& st, real x, real y, real& X, real& Y) {
  PlanarBack(st).to_absolute(x, y, X, Y);
}

}  // namespace sim::SIM_NS
