// links: vlm3d_core
// One main-loop pass of the built-in solar system against one bare integration step: a running
// pass with no key waiting and the panel not firing should cost no more than the step; and a
// stopped pass that draws the panel on every pass at 1600x1200.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kit/headless_display.h"
#include "kit/kit.h"
#include "rtl/clock.h"
#include "sim/physics.h"
#include "sim/program.h"
#include "sim/program_run.h"
#include "sim/scenario.h"

using namespace sim::d3;

namespace {

struct World {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  rtl::FixedClock clock;
  std::unique_ptr<State> state = std::make_unique<State>(kit, clock);
  State& st = *state;

  World(int width, int height) {
    display.paced = true;  // polled on elapsed time, as the real window is
    st.MENUFONT.LOADFONT(std::string(VLM_RUN_DIR) + "/fontsvga.fnt");
    kit.INITGRAPHIX(255, 2);
    kit.SETMODEGRAPHIX(width, height, 256);
    OPTIONSREC& o = st.OPTIONS;
    o.SCREENW = static_cast<std::int16_t>(width);
    o.SCREENH = static_cast<std::int16_t>(height);
    o.XOFFSET = static_cast<std::int16_t>((width - 800) / 2);
    o.PANEL = 1;
    o.DTMODE = 1;
    o.DTCONST = 3600;
    o.LOGSPERSEC = 1e-6L;
    o.PIXELSPERSEC = 1e-4L;
    o.ANGLE = 1;
    install_builtin_scenario(st);
    take_start_state(st);
    INIT(st);
    st.TEMP.LASTKEY = ' ';
  }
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

void BM_StoppedPassPanelEveryPass1600x1200(benchmark::State& state) {
  World w(1600, 1200);
  w.st.OPTIONS.SHOWCYCLE = 1;
  for (auto _ : state) PASS(w.st);
}
BENCHMARK(BM_StoppedPassPanelEveryPass1600x1200);

}  // namespace

BENCHMARK_MAIN();
