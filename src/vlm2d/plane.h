// The planar view as objects built once per call: the flat projection of working-frame points
// and the way back from the working frame to the absolute one. Each takes what depends on the
// view alone once, so a loop over the whole trail ring gives the same bits as calling
// REALTOSCREEN or RELATIVTOABSOLUT per point.
#pragma once
#include <cstdint>

#include "sim/run/state.h"
#include "sim/view/turn.h"

namespace sim::SIM_NS {

// The top view at ZOOM pixels per metre, the working origin on the middle pixel.
class PlanarProjector {
 public:
  explicit PlanarProjector(const State& st);
  // True and (sx, sy) written when the scaled offsets lie strictly inside (−32768, 32767);
  // false and both untouched otherwise, a NaN or an infinity included.
  bool project(real x, real y, std::int32_t& sx, std::int32_t& sy) const;

 private:
  real zoom_;              // pixels per metre
  std::int32_t centre_x_;  // pixels, GETMAXX div 2
  std::int32_t max_y_;     // pixels, GETMAXY
  std::int32_t centre_y_;  // pixels, GETMAXY div 2
};

// Working frame to absolute frame: the shift by VIEWORIGIN undone, then the turn by VIEWANGLE.
class PlanarBack {
 public:
  explicit PlanarBack(const State& st);
  void turn_back(real& vx, real& vy) const;
  void to_absolute(real x, real y, real& X, real& Y) const;

 private:
  POINT2 origin_;  // m, working-frame position of the absolute origin
  Rotation back_;  // by −VIEWANGLE
};

}  // namespace sim::SIM_NS
