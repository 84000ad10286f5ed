// links: vlm2d_core
// vlm2d: one running main-loop pass of the three bodies against one bare integration step (no
// key waiting, the panel not firing: the pass should cost no more than the step; the key poll
// and the present alone show what the spine and the kit add), and the
// redraw of the whole trail ring of 99999 points against a per-point REALTOSCREEN loop.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "sim/program_interface.h"
#include "sim/run/main_loop.h"

using namespace bench;

namespace {

// The first settings' plane: 0.5 pixels per metre, dt 2e-6 s, a trail point every 5000 steps.
struct World : RunWorld {
  World() : RunWorld({.dt = 2e-6L, .logs_per_second = 10, .pixels_per_second = 100, .view = 0.5L}) {
    st.OPTIONS.STOPPED = 0;
  }
};

void BM_RunningPass(benchmark::State& state) {
  World w;
  w.st.OPTIONS.SHOWCYCLE = 0;  // a counter from 1 never meets 0: the panel does not fire
  for (auto _ : state) PASS(w.st);
}
BENCHMARK(BM_RunningPass);

void BM_BareStep(benchmark::State& state) {
  World w;
  for (auto _ : state) STEP(w.st);
}
BENCHMARK(BM_BareStep);

// Logging every step, with the log's lines kept on disk within a second or left to the buffer.
void BM_RunningPassLoggingEveryStep(benchmark::State& state) {
  World w;
  w.st.OPTIONS.SHOWCYCLE = 0;
  log_every_step(w.st, state.range(0) != 0);
  for (auto _ : state) PASS(w.st);
}
BENCHMARK(BM_RunningPassLoggingEveryStep)->ArgName("kept_on_disk")->Arg(1)->Arg(0);

// What a pass adds to the step outside this program's code: the key poll and the present.
void BM_KeyPollAndPresent(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.kit.KEYPRESSED());
    w.kit.present();
  }
}
BENCHMARK(BM_KeyPollAndPresent);

void BM_RestoreCache(benchmark::State& state) {
  World w;
  for (auto _ : state) RESTORECACHE(w.st);
}
BENCHMARK(BM_RestoreCache)->Unit(benchmark::kMillisecond);

void BM_RestoreCachePerPoint(benchmark::State& state) {
  World w;
  State& st = w.st;
  for (auto _ : state) {
    std::int32_t sx = 0, sy = 0;
    for (std::int32_t i = 1; i <= st.OPTIONS.CACHESIZE; ++i) {
      REALTOSCREEN(st, st.CACHE[i].X, st.CACHE[i].Y, sx, sy);
      if (st.TEMP.ONSCREEN) st.kit.PUTPIXEL(sx, sy, st.OBJECTS[(i - 1) % 3 + 1].COLOR);
    }
  }
}
BENCHMARK(BM_RestoreCachePerPoint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
