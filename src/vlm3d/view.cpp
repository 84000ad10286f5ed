// The 3D view frame: the projection, the way back to absolute coordinates, the recovery of the
// view angles, and the view move, turn and change.
#include <cmath>
#include <numbers>

#include "rtl/keys.h"
#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/screens/whole_screen.h"
#include "sim/view/view_frame.h"
#include "vlm3d/frame.h"

namespace sim::SIM_NS {
namespace {

constexpr real kPi = std::numbers::pi_v<real>;

// The direction of (den, num) up to a whole turn: arctan(num / den), plus π for a negative
// denominator; on a zero denominator the values of a two-argument arctangent.
real quadrant_angle(real num, real den) {
  if (den == 0) return num > 0 ? kPi / 2 : num < 0 ? -kPi / 2 : 0;
  real a = std::atan(num / den);
  if (den < 0) a = a + kPi;
  return a;
}

// The coordinate pair that a view turn in a plane changes (plane 1 y-z, 2 x-z, 3 x-y).
struct Plane {
  real BODY::*p, BODY::*q;    // position
  real BODY::*vp, BODY::*vq;  // velocity
  real POINT3::*cp, POINT3::*cq;
};

constexpr Plane kPlanes[3] = {
    {&BODY::Y, &BODY::Z, &BODY::VY, &BODY::VZ, &POINT3::Y, &POINT3::Z},
    {&BODY::X, &BODY::Z, &BODY::VX, &BODY::VZ, &POINT3::X, &POINT3::Z},
    {&BODY::X, &BODY::Y, &BODY::VX, &BODY::VY, &POINT3::X, &POINT3::Y},
};

constexpr real BODY::*kBodyAxes[3] = {&BODY::X, &BODY::Y, &BODY::Z};
constexpr real POINT3::*kPointAxes[3] = {&POINT3::X, &POINT3::Y, &POINT3::Z};

}  // namespace

// --- projection

Projector::Projector(const State& st)
    : screenh_(st.OPTIONS.SCREENH),
      tan_half_(TAN(st.OPTIONS.ANGLE / 2)),
      centre_x_(st.kit.GETMAXX() / 2),
      max_y_(st.kit.GETMAXY()),
      centre_y_(st.kit.GETMAXY() / 2) {}

bool Projector::project(real x, real y, real z, std::int32_t& sx, std::int32_t& sy) const {
  // At or behind the eye, or not a place at all.
  if (!(z > 0) || !std::isfinite(z)) return false;
  const real px = (screenh_ * x) * (1 / (z * tan_half_));
  const real py = (screenh_ * y) * (1 / (z * tan_half_));
  // Written so that a NaN fails as well: a zero tangent gives 0 · ∞ or ±∞ here.
  if (!(px > -32768 && px < 32767 && py > -32768 && py < 32767)) return false;
  sx = rtl::ROUND(px) + centre_x_;
  sy = max_y_ - (rtl::ROUND(py) + centre_y_);
  return true;
}

void REALTOSCREEN(State& st, real x, real y, real z, std::int32_t& sx, std::int32_t& sy) {
  st.TEMP.ONSCREEN = 0;
  if (Projector(st).project(x, y, z, sx, sy)) st.TEMP.ONSCREEN = 1;
}

// --- back to the absolute frame

FrameBack::FrameBack(const State& st)
    : origin_(st.TEMP.VIEWPOINTS[0]),
      xz_(-st.TEMP.VIEWANGLES[1]),
      xy_(-st.TEMP.VIEWANGLES[2]),
      yz_(-st.TEMP.VIEWANGLES[0]) {}

void FrameBack::turn_back(real& vx, real& vy, real& vz) const {
  xz_.apply(vx, vz);
  xy_.apply(vx, vy);
  yz_.apply(vy, vz);
}

void FrameBack::to_absolute(real x, real y, real z, real& X, real& Y, real& Z) const {
  X = x - origin_.X;
  Y = y - origin_.Y;
  Z = z - origin_.Z;
  turn_back(X, Y, Z);
}

void RELATIVTOABSOLUT(State& st, real x, real y, real z, real& X, real& Y, real& Z) {
  FrameBack(st).to_absolute(x, y, z, X, Y, Z);
}

void TURNBACK(State& st, real& vx, real& vy, real& vz) { FrameBack(st).turn_back(vx, vy, vz); }

// --- the view angles

void MAKEANGLES(State& st) {
  const POINT3& ref = st.OPTIONS.REFPOINTS[0];
  const auto& vp = st.TEMP.VIEWPOINTS;
  auto& angles = st.TEMP.VIEWANGLES;
  const POINT3 a{vp[0].X - ref.X, vp[0].Y - ref.Y, vp[0].Z - ref.Z};
  POINT3 u{vp[1].X - a.X, vp[1].Y - a.Y, vp[1].Z - a.Z};
  POINT3 v{vp[2].X - a.X, vp[2].Y - a.Y, vp[2].Z - a.Z};

  angles[1] = quadrant_angle(u.Z, u.X);
  const Rotation xz(-angles[1]);
  xz.apply(u.X, u.Z);
  xz.apply(v.X, v.Z);
  angles[2] = quadrant_angle(u.Y, u.X);
  Rotation(-angles[2]).apply(v.X, v.Y);
  angles[0] = quadrant_angle(v.Z, v.Y);
}

// --- view move, turn and change (the keys follow each transform with the view change)

void VIEWMOVE(State& st, int axis, real d) {
  if (axis < 1 || axis > 3) return;
  real BODY::*c = kBodyAxes[axis - 1];
  real POINT3::*pc = kPointAxes[axis - 1];
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) MOVECENTER(st.OBJECTS[i].*c, d);
  const std::int32_t size = ring_size(st);
  for (std::int32_t i = 1; i <= size; ++i) MOVECENTER(st.CACHE[i].*pc, d);
  for (POINT3& p : st.TEMP.VIEWPOINTS) MOVECENTER(p.*pc, d);
}

void VIEWTURN(State& st, int plane, real phi) {
  if (plane < 1 || plane > 3) return;
  const Plane& pl = kPlanes[plane - 1];
  const Rotation turn(phi);
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    BODY& b = st.OBJECTS[i];
    turn.apply(b.*pl.p, b.*pl.q);
    turn.apply(b.*pl.vp, b.*pl.vq);
  }
  const std::int32_t size = ring_size(st);
  for (std::int32_t i = 1; i <= size; ++i) turn.apply(st.CACHE[i].*pl.cp, st.CACHE[i].*pl.cq);
  for (POINT3& p : st.TEMP.VIEWPOINTS) turn.apply(p.*pl.cp, p.*pl.cq);
}

void VIEWCHANGE(State& st) {
  clear_screen(st);
  MAKEANGLES(st);
  POINT3& pos = st.TEMP.VIEWPOS;
  RELATIVTOABSOLUT(st, 0, 0, 0, pos.X, pos.Y, pos.Z);
  RESTORECACHE(st);
  st.TEMP.LASTKEY = rtl::kKeyBlank;
}

}  // namespace sim::SIM_NS
