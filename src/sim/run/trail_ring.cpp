// The trail ring: its size, filling it, appending one snapshot of all bodies.
#include "sim/run/trail_ring.h"

#include <type_traits>

#include "sim/run/bounds.h"

namespace sim::SIM_NS {
namespace {

// A template so that the branch of the other dimension is never compiled.
template <typename P = POINT>
P position_of(const BODY& b) {
  if constexpr (std::is_same_v<P, POINT3>) {
    return P{b.X, b.Y, b.Z};
  } else {
    return P{b.X, b.Y};
  }
}

}  // namespace

// Without bodies the ring is empty; a count above the table is taken as the table's size.
std::int32_t cache_size(std::int32_t numobj) {
  if (numobj < 1) return 0;
  const std::int32_t n = std::min<std::int32_t>(numobj, MAXOBJ);
  return CACHEMAX - CACHEMAX % n;
}

void INITCACHE(State& st) {
  const int n = body_count(st);
  const std::int32_t size = ring_size(st);
  int j = 1;
  for (std::int32_t i = 1; i <= size; ++i) {
    if (j > n) j = 1;
    st.CACHE[i] = position_of(st.OBJECTS[j]);
    ++j;
  }
}

void WRITECACHE(State& st) {
  const int n = body_count(st);
  std::int32_t pos = st.TEMP.CACHEPOS;
  // The one wrap test, made before anything is written. After INIT only `pos > size` can hold;
  // the other two bring a stale position back into the table.
  if (pos > ring_size(st) || pos < 1 || pos > CACHEMAX - n + 1) pos = 1;
  for (int i = 1; i <= n; ++i) {
    st.CACHE[pos] = position_of(st.OBJECTS[i]);
    ++pos;
  }
  st.TEMP.CACHEPOS = pos;
}

}  // namespace sim::SIM_NS
