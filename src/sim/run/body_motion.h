// A body's working velocity and position, set in one place for the run reset and the built-in
// scenarios; the plane has no z, so its z fields are left as they are.
#pragma once
#include "sim/run/records.h"

namespace sim::SIM_NS {

inline void set_working_state(BODY& b, real vx, real vy, real vz, real x, real y, real z) {
  b.VX = vx;
  b.VY = vy;
  b.X = x;
  b.Y = y;
  if constexpr (DIM == 3) {
    b.VZ = vz;
    b.Z = z;
  }
}

}  // namespace sim::SIM_NS
