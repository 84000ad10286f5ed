// The trail ring: its length for a body count, filling it, appending one snapshot of all
// bodies. Drawing it is each program's own (program_interface.h).
#pragma once
#include <cstdint>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// 100000 − (100000 mod n); a count of 0 never divides.
std::int32_t cache_size(std::int32_t numobj);
void INITCACHE(State& st);
void WRITECACHE(State& st);

}  // namespace sim::SIM_NS
