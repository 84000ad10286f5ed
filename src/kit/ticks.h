// The monotonic clock that paces presenting and polling: one cheap read per call.
#pragma once
#include <chrono>
#include <cstdint>

namespace kit {

inline std::int64_t monotonic_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace kit
