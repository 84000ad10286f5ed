// The pieces of the integration step, callable on their own so that the arithmetic can be
// checked without the plot and the log around it.
#pragma once
#include <cmath>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// Distance of two bodies: the squares of the coordinate differences added z, y, x, then one root.
inline real distance(const BODY& a, const BODY& b) {
  const real dx = a.X - b.X, dy = a.Y - b.Y;
  if constexpr (DIM == 3) {
    const real dz = a.Z - b.Z;
    return std::sqrt((dz * dz + dy * dy) + dx * dx);
  } else {
    return std::sqrt(dy * dy + dx * dx);
  }
}

// AMAX := 0, RMIN := SAYR(1, 2), then every ordered pair's acceleration into the accumulators.
void force_pass(State& st);
// Every body: position += v·dt, then += ½·a·dt², then v += a·dt; accumulators cleared.
void body_pass(State& st);
// The step without its plot and log: forces, moves, energy check, counters, time check, next dt.
void integrate(State& st);

}  // namespace sim::SIM_NS
