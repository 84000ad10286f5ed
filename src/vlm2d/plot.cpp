// Plotting in the planar view: the redraw of the trail ring and the per-step plot.
#include "sim/program_interface.h"
#include "sim/run/trail_ring.h"
#include "sim/view/trail_plot.h"
#include "vlm2d/plane.h"

namespace sim::SIM_NS {

void RESTORECACHE(State& st) { plot_ring(st, PlanarProjector(st)); }

void SCREEN(State& st) {
  if (!plot_due(st)) return;
  WRITECACHE(st);
  plot_bodies(st, PlanarProjector(st));
}

}  // namespace sim::SIM_NS
