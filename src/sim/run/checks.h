// Energy and time checks that stop a run.
#pragma once
#include "sim/run/state.h"

namespace sim::SIM_NS {

real SAYENERGY(State& st);
real SAYACTENERGY(State& st);
void CHECKENERGY(State& st);
void CHECKT(State& st);

}  // namespace sim::SIM_NS
