// The 3D view frame as objects built once per call: the projection of working-frame points to
// the screen and the way back from the working frame to the absolute one. Each takes what
// depends on the angles alone once, so a loop over the whole trail ring gives the same bits as
// calling REALTOSCREEN, RELATIVTOABSOLUT or TURNBACK per point.
#pragma once
#include <cstdint>

#include "sim/run/state.h"
#include "sim/view/turn.h"

namespace sim::SIM_NS {

// The perspective projection with the current ANGLE, SCREENH and screen mode.
class Projector {
 public:
  explicit Projector(const State& st);
  // True and (sx, sy) written when the point is drawable; false and both untouched otherwise.
  bool project(real x, real y, real z, std::int32_t& sx, std::int32_t& sy) const;

 private:
  real screenh_;           // pixels, the simulation mode's height
  real tan_half_;          // 1, TAN(ANGLE / 2)
  std::int32_t centre_x_;  // pixels, GETMAXX div 2
  std::int32_t max_y_;     // pixels, GETMAXY
  std::int32_t centre_y_;  // pixels, GETMAXY div 2
};

// Working frame to absolute frame with the current VIEWPOINTS[1] and VIEWANGLES.
class FrameBack {
 public:
  explicit FrameBack(const State& st);
  void turn_back(real& vx, real& vy, real& vz) const;
  void to_absolute(real x, real y, real z, real& X, real& Y, real& Z) const;

 private:
  POINT3 origin_;  // m, working-frame position of the absolute origin
  Rotation xz_;    // by −VIEWANGLES x-z
  Rotation xy_;    // by −VIEWANGLES x-y
  Rotation yz_;    // by −VIEWANGLES y-z
};

}  // namespace sim::SIM_NS
