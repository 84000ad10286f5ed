// links: kit_sdl
// KEYPRESSED with no key waiting (the main loop asks on every pass, so it must cost about one
// clock read), beside a bare clock read; and presenting a 1600x1200 frame in the real window.
// The window figures need a display (run under Xvfb); without DISPLAY they are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "kit/headless_display.h"
#include "kit/kit.h"
#include "kit/sdl_display.h"
#include "kit/ticks.h"

namespace {

void BM_ClockRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::monotonic_ns());
}
BENCHMARK(BM_ClockRead);

void BM_KeyPressedHeadless(benchmark::State& state) {
  kit::HeadlessDisplay display;
  kit::Kit kit(display);
  kit.INITGRAPHIX(255, 2);
  kit.SETMODEGRAPHIX(800, 600, 256);
  for (auto _ : state) benchmark::DoNotOptimize(kit.KEYPRESSED());
}
BENCHMARK(BM_KeyPressedHeadless);

// A window in the given mode, or a skip when there is no display.
struct Window {
  std::unique_ptr<kit::Display> display = kit::make_sdl_display("bench_kit");
  kit::Kit kit{*display};
  bool open(benchmark::State& state, int w, int h) {
    if (!std::getenv("DISPLAY") || !kit.INITGRAPHIX(255, 2) || !kit.SETMODEGRAPHIX(w, h, 256)) {
      state.SkipWithError("no display: run under Xvfb");
      return false;
    }
    return true;
  }
};

void BM_KeyPressedSdl(benchmark::State& state) {
  Window window;
  if (!window.open(state, 800, 600)) return;
  for (auto _ : state) benchmark::DoNotOptimize(window.kit.KEYPRESSED());
}
BENCHMARK(BM_KeyPressedSdl);

void BM_Present1600x1200Sdl(benchmark::State& state) {
  Window window;
  if (!window.open(state, 1600, 1200)) return;
  window.kit.BAR(100, 100, 900, 700, 224);
  for (auto _ : state) window.kit.present(true);
}
BENCHMARK(BM_Present1600x1200Sdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
