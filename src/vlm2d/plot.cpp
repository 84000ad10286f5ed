// Plotting in the planar view: the redraw of the trail ring and the per-step plot.
#include "sim/bounds.h"
#include "sim/cache.h"
#include "vlm2d/plane.h"

namespace sim::SIM_NS {

// Index order, so where two points share a pixel the higher entry shows.
void RESTORECACHE(State& st) {
  const PlanarProjector projector(st);
  const int n = body_count(st);
  const std::int32_t size = ring_size(st);
  std::int32_t sx = 0, sy = 0;
  bool onscreen = st.TEMP.ONSCREEN != 0;
  int j = 1;
  for (std::int32_t i = 1; i <= size; ++i) {
    if (j > n) j = 1;
    onscreen = projector.project(st.CACHE[i].X, st.CACHE[i].Y, sx, sy);
    if (onscreen) st.kit.PUTPIXEL(sx, sy, st.OBJECTS[j].COLOR);
    ++j;
  }
  st.TEMP.ONSCREEN = onscreen;
}

// The plot cadence alone decides; ALLPIXEL is not read in the plane. A rejected body keeps the
// pixel of its last accepted plot.
void SCREEN(State& st) {
  if (st.TEMP.PIXELCOUNT != st.OPTIONS.PIXELSTEPS) {
    st.TEMP.PIXELCOUNT = count_up(st.TEMP.PIXELCOUNT);
    return;
  }
  st.TEMP.PIXELCOUNT = 1;
  WRITECACHE(st);
  const PlanarProjector projector(st);
  const int n = body_count(st);
  bool onscreen = st.TEMP.ONSCREEN != 0;
  for (int i = 1; i <= n; ++i) {
    BODY& b = st.OBJECTS[i];
    onscreen = projector.project(b.X, b.Y, b.SX, b.SY);
    if (onscreen) st.kit.PUTPIXEL(b.SX, b.SY, b.COLOR);
  }
  st.TEMP.ONSCREEN = onscreen;
}

}  // namespace sim::SIM_NS
