// links: rtl
// Number text per value at the two widths the programs use, and reading a width-26 text back.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "rtl/number_text.h"

namespace {

// What the panel and the log show: masses, positions, speeds, small accelerations, energies.
const std::array<long double, 8> kValues = {
    1.989e30L, 5.9736e24L, -1.496e11L, 29780.0L, -5.93e-3L, 6.67259e-11L, 0.0L, -2.6485e33L,
};

void real_text(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rtl::real_text(kValues[i], width));
    i = (i + 1) % kValues.size();
  }
}
BENCHMARK(real_text)->Arg(26)->Arg(12);

void text_to_real(benchmark::State& state) {
  std::array<std::string, kValues.size()> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = rtl::real_text(kValues[k], 26);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rtl::text_to_real(texts[i]));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(text_to_real);

}  // namespace

BENCHMARK_MAIN();
