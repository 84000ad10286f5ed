// The spine both programs share: graphics start, one pass of the main loop, the exit.
#pragma once
#include "sim/run/state.h"

namespace sim::SIM_NS {

void GI(State& st);
// One pass: the menu on Esc, else one key, the panel, then the idle delay or one step.
void PASS(State& st);
// Log closed; scenario, cache and settings written under the fixed names.
void EXITSAVES(State& st);

}  // namespace sim::SIM_NS
