// links: vlm3d_core
// One integration step: the built-in ten bodies through the whole step (plot and log counting
// but not firing), and random systems of 100 and 1000 bodies, each against the plain
// ordered-pair step with its two separate energy sums.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "../tests/sim/run/reference_step.h"
#include "bench_world.h"
#include "sim/run/checks.h"
#include "sim/run/step_parts.h"

namespace {

using namespace bench;

void BM_BuiltinStep(benchmark::State& bs) {
  BenchWorld w;
  install_builtin_scenario(w.st);
  OPTIONSREC& o = w.st.OPTIONS;
  o.DTMODE = 1;
  o.PIXELSTEPS = o.LOGSTEPS = -1;  // a counter from 1 never meets a negative count
  w.st.TEMP.PIXELCOUNT = w.st.TEMP.LOGCOUNT = 1;
  w.st.TEMP.DT = 3600;
  w.st.TEMP.ENERGY0 = w.st.TEMP.ENERGYPREV = SAYENERGY(w.st);
  for (auto _ : bs) STEP(w.st);
  benchmark::DoNotOptimize(w.st.OBJECTS[1].X);
}

// Every step starts from the same bodies, so both sides time the same arithmetic.
template <bool Reference>
void BM_RandomStep(benchmark::State& bs) {
  BenchWorld w;
  const int n = static_cast<int>(bs.range(0));
  reference::random_system(w.st, n, 42, 3600);
  const std::vector<BODY> start(w.st.OBJECTS.begin(), w.st.OBJECTS.begin() + n + 1);
  for (auto _ : bs) {
    bs.PauseTiming();
    std::copy(start.begin(), start.end(), w.st.OBJECTS.begin());
    bs.ResumeTiming();
    if constexpr (Reference)
      reference::step(w.st);
    else
      integrate(w.st);
  }
  benchmark::DoNotOptimize(w.st.OBJECTS[1].X);
}

BENCHMARK(BM_BuiltinStep);
BENCHMARK(BM_RandomStep<false>)->Arg(100)->Arg(1000)->Name("BM_Step");
BENCHMARK(BM_RandomStep<true>)->Arg(100)->Arg(1000)->Name("BM_ReferenceStep");

}  // namespace

BENCHMARK_MAIN();
