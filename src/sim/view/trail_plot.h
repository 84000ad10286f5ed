// Plotting through a view's projector, which each program builds its own way (planar or in
// perspective): the redraw of the trail ring and the plot of the bodies at a step.
#pragma once
#include <cstdint>

#include "sim/run/bounds.h"
#include "sim/run/state.h"

namespace sim::SIM_NS {

// A working-frame point (a body or a trail entry) through the projector: x and y in the plane,
// x, y and z in space. True and (sx, sy) written when the point is drawable.
template <class Projector, class Point>
bool project_point(const Projector& projector, const Point& p, std::int32_t& sx, std::int32_t& sy) {
  if constexpr (DIM == 3) {
    return projector.project(p.X, p.Y, p.Z, sx, sy);
  } else {
    return projector.project(p.X, p.Y, sx, sy);
  }
}

// Index order, so where two points share a pixel the higher entry shows; entry i has the colour
// of the body that wrote it, the bodies taking turns from 1.
template <class Projector>
void plot_ring(State& st, const Projector& projector) {
  const int n = body_count(st);
  const std::int32_t size = ring_size(st);
  std::int32_t sx = 0, sy = 0;
  bool onscreen = st.TEMP.ONSCREEN != 0;
  int j = 1;
  for (std::int32_t i = 1; i <= size; ++i) {
    if (j > n) j = 1;
    onscreen = project_point(projector, st.CACHE[i], sx, sy);
    if (onscreen) st.kit.PUTPIXEL(sx, sy, st.OBJECTS[j].COLOR);
    ++j;
  }
  st.TEMP.ONSCREEN = onscreen;
}

// Every body's point into its SX, SY; a rejected body keeps the pixel of its last accepted plot.
template <class Projector>
void plot_bodies(State& st, const Projector& projector) {
  const int n = body_count(st);
  bool onscreen = st.TEMP.ONSCREEN != 0;
  for (int i = 1; i <= n; ++i) {
    BODY& b = st.OBJECTS[i];
    onscreen = project_point(projector, b, b.SX, b.SY);
    if (onscreen) st.kit.PUTPIXEL(b.SX, b.SY, b.COLOR);
  }
  st.TEMP.ONSCREEN = onscreen;
}

// The plot cadence: true when this step is plotted, which restarts the counter at 1; otherwise
// the counter goes on by one. vlm3d plots every step while ALLPIXEL is on; vlm2d has no such
// switch and never reads it.
inline bool plot_due(State& st) {
  std::int32_t& count = st.TEMP.PIXELCOUNT;
  bool every_step = false;
  if constexpr (DIM == 3) every_step = st.OPTIONS.ALLPIXEL != 0;
  if (count != st.OPTIONS.PIXELSTEPS && !every_step) {
    count = count_up(count);
    return false;
  }
  count = 1;
  return true;
}

}  // namespace sim::SIM_NS
