// links: vlm3d_core
// One main-loop pass of the built-in solar system against one bare integration step: a running
// pass with no key waiting and the panel not firing should cost no more than the step; a running
// pass that logs every step, with the log's lines written out within a second as the program
// does, against the same pass leaving them to the buffer alone; and a stopped pass that draws
// the panel on every pass at 1600x1200.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "sim/run/main_loop.h"

using namespace bench;

namespace {

// The first settings' solar system: a constant dt of one hour, the cadences far apart.
struct World : RunWorld {
  World(int width, int height)
      : RunWorld({.width = width,
                  .height = height,
                  .dt = 3600,
                  .logs_per_second = 1e-6L,
                  .pixels_per_second = 1e-4L,
                  .view = 1}) {}
};

void BM_RunningPass(benchmark::State& state) {
  World w(800, 600);
  w.st.OPTIONS.STOPPED = 0;
  w.st.OPTIONS.SHOWCYCLE = 0;  // a counter from 1 never meets 0: the panel does not fire
  for (auto _ : state) PASS(w.st);
}
BENCHMARK(BM_RunningPass);

void BM_BareStep(benchmark::State& state) {
  World w(800, 600);
  w.st.OPTIONS.STOPPED = 0;
  for (auto _ : state) STEP(w.st);
}
BENCHMARK(BM_BareStep);

void BM_RunningPassLoggingEveryStep(benchmark::State& state) {
  World w(800, 600);
  w.st.OPTIONS.STOPPED = 0;
  w.st.OPTIONS.SHOWCYCLE = 0;
  log_every_step(w.st, state.range(0) != 0);
  for (auto _ : state) PASS(w.st);
}
BENCHMARK(BM_RunningPassLoggingEveryStep)->ArgName("kept_on_disk")->Arg(1)->Arg(0);

void BM_StoppedPassPanelEveryPass1600x1200(benchmark::State& state) {
  World w(1600, 1200);
  w.st.OPTIONS.SHOWCYCLE = 1;
  for (auto _ : state) PASS(w.st);
}
BENCHMARK(BM_StoppedPassPanelEveryPass1600x1200);

}  // namespace

BENCHMARK_MAIN();
