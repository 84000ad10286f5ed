// The start-up of vlm2d, apart from main so that it can be run in-process.
#pragma once
#include "sim/run/state.h"

namespace sim::SIM_NS {

// Settings (a missing file ends the program before any window), the fonts, the three built-in
// bodies, the reset, a fresh log, the menu mode, the trail plotted once; Esc opens the menu first.
void startup(State& st);

}  // namespace sim::SIM_NS
