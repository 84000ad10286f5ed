// The whole screen at once, as the menus, the keys and the checks draw it: in one colour, in
// the background colour, and in the background colour with the trail ring plotted again.
#pragma once
#include "sim/run/state.h"

namespace sim::SIM_NS {

void fill_screen(State& st, int colour);
void clear_screen(State& st);   // in BGCOLOR
void redraw_screen(State& st);  // the clear, then the trail ring plotted again

}  // namespace sim::SIM_NS
