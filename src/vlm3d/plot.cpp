// Plotting in the perspective view: the redraw of the trail ring and the per-step plot.
#include "sim/program_interface.h"
#include "sim/run/trail_ring.h"
#include "sim/view/trail_plot.h"
#include "vlm3d/frame.h"

namespace sim::SIM_NS {

void RESTORECACHE(State& st) { plot_ring(st, Projector(st)); }

// Every snapshot that is plotted is cached, whether or not its points are drawable.
void SCREEN(State& st) {
  if (!plot_due(st)) return;
  WRITECACHE(st);
  plot_bodies(st, Projector(st));
}

}  // namespace sim::SIM_NS
