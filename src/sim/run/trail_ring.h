// The trail ring and the plotting of the bodies.
#pragma once
#include <cstdint>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// 100000 − (100000 mod n); a count of 0 never divides.
std::int32_t cache_size(std::int32_t numobj);
void INITCACHE(State& st);
void WRITECACHE(State& st);

// Each program's own projection (defined in its folder).
void RESTORECACHE(State& st);
void SCREEN(State& st);

}  // namespace sim::SIM_NS
