// How far the body and trail loops may run, and the cadence counters' step. A count read from
// a file or typed in may lie outside what the tables hold; the loops never leave them.
#pragma once
#include <algorithm>
#include <cstdint>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// Bodies in use, limited to the table.
inline int body_count(const State& st) { return std::clamp<int>(st.OPTIONS.NUMOBJ, 0, MAXOBJ); }

// Trail entries in use, limited to the table; none without bodies.
inline std::int32_t ring_size(const State& st) {
  return body_count(st) == 0 ? 0 : std::clamp<std::int32_t>(st.OPTIONS.CACHESIZE, 0, CACHEMAX);
}

// A cadence counter's + 1, with two's-complement wrap-around at the top of the 32-bit range.
inline std::int32_t count_up(std::int32_t counter) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

}  // namespace sim::SIM_NS
