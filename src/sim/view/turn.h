// A turn of a coordinate pair by a fixed angle. The sine and cosine depend on the angle alone,
// so a transform of many points takes them once and turns every point with the same bits that
// TURN gives.
#pragma once
#include <cmath>

#include "sim/run/dim.h"

namespace sim::SIM_NS {

struct Rotation {
  explicit Rotation(real phi) : sin_phi(std::sin(phi)), cos_phi(std::cos(phi)) {}

  // Both new values come from the old pair.
  void apply(real& a, real& b) const {
    const real a_new = a * cos_phi - b * sin_phi;
    const real b_new = a * sin_phi + b * cos_phi;
    a = a_new;
    b = b_new;
  }

  real sin_phi;  // 1
  real cos_phi;  // 1
};

}  // namespace sim::SIM_NS
