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

// Says when asking the window system again is due, every `interval_ns` at most. The main loop
// asks on every pass, and a pass can be shorter than a clock read, so the clock is read only
// every `stride` calls; the stride adapts to keep the reads a small fraction of the interval,
// and its cap bounds how late a poll can come when the passes suddenly get slower.
class PollPacer {
 public:
  explicit PollPacer(std::int64_t interval_ns) : interval_(interval_ns) {}

  bool due() {
    if (--countdown_ > 0) return false;
    const std::int64_t now = monotonic_ns();
    const std::int64_t since_read = now - last_read_;
    last_read_ = now;
    if (since_read < interval_ / 16 && stride_ < kMaxStride) {
      stride_ *= 2;
    } else if (since_read > interval_ / 4 && stride_ > 1) {
      stride_ /= 2;
    }
    countdown_ = stride_;
    if (now - last_due_ < interval_) return false;
    last_due_ = now;
    return true;
  }

 private:
  static constexpr std::int32_t kMaxStride = 256;
  std::int64_t interval_;
  std::int64_t last_read_ = 0;  // monotonic ns
  std::int64_t last_due_ = 0;   // monotonic ns
  std::int32_t stride_ = 1;
  std::int32_t countdown_ = 0;
};

}  // namespace kit
