// The built-in start scenarios, shared by the programs, the tests and the benchmarks.
#pragma once
#include "sim/run/state.h"

namespace sim::SIM_NS {

// Installs the built-in bodies (vlm3d: the Sun and nine planets; vlm2d: three bodies) as the
// working state and sets NUMOBJ; the caller copies the start state as its start-up says.
void install_builtin_scenario(State& st);

}  // namespace sim::SIM_NS
