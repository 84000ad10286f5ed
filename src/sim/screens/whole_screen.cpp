// The whole screen at once.
#include "sim/screens/whole_screen.h"

#include "sim/program_interface.h"

namespace sim::SIM_NS {

void fill_screen(State& st, int colour) {
  st.kit.BAR(0, 0, st.kit.GETMAXX(), st.kit.GETMAXY(), colour);
}

void clear_screen(State& st) { fill_screen(st, st.OPTIONS.BGCOLOR); }

// The clear has to come first: it paints the whole screen and would wipe out trail pixels plotted
// before it.
void redraw_screen(State& st) {
  clear_screen(st);
  RESTORECACHE(st);
}

}  // namespace sim::SIM_NS
