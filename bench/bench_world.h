// What the benchmark worlds share: a program state on a headless kit with a set clock, and a run
// of the built-in bodies reset and ready under the settings a benchmark names.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "kit/headless_display.h"
#include "kit/kit.h"
#include "rtl/clock.h"
#include "sim/program_interface.h"
#include "sim/run/builtin_scenarios.h"
#include "sim/run/physics.h"
#include "sim/run/program_run.h"
#include "sim/run/state.h"

namespace bench {

using namespace sim::SIM_NS;

struct BenchWorld {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  rtl::FixedClock clock;
  std::unique_ptr<State> state = std::make_unique<State>(kit, clock);
  State& st = *state;

  void graphics(int width, int height) {
    kit.INITGRAPHIX(255, 2);
    kit.SETMODEGRAPHIX(width, height, 256);
  }
};

// Where the run benchmarks differ; the rest is a panel on and a constant dt.
struct RunSettings {
  int width = 800, height = 600;  // pixels
  real dt;                        // s, DTCONST
  real logs_per_second;           // per simulated second
  real pixels_per_second;         // per simulated second
  real view;                      // ANGLE in rad in space, ZOOM in pixels per metre in the plane
};

// The built-in bodies reset by INIT, the last key blank: a stopped run as after the menu.
struct RunWorld : BenchWorld {
  explicit RunWorld(const RunSettings& s) {
    display.paced = true;  // polled on elapsed time, as the real window is
    st.MENUFONT.LOADFONT(std::string(VLM_RUN_DIR) + "/fontsvga.fnt");
    graphics(s.width, s.height);
    OPTIONSREC& o = st.OPTIONS;
    o.SCREENW = static_cast<std::int16_t>(s.width);
    o.SCREENH = static_cast<std::int16_t>(s.height);
    o.XOFFSET = static_cast<std::int16_t>((s.width - 800) / 2);
    o.PANEL = 1;
    o.DTMODE = 1;
    o.DTCONST = s.dt;
    o.LOGSPERSEC = s.logs_per_second;
    o.PIXELSPERSEC = s.pixels_per_second;
    if constexpr (DIM == 3)
      o.ANGLE = s.view;
    else
      o.ZOOM = s.view;
    install_builtin_scenario(st);
    take_start_state(st);
    INIT(st);
    st.TEMP.LASTKEY = ' ';
  }
};

// The run logs every step into a fresh file in the temporary folder, the complete style; with
// `kept_on_disk` the program's own flushing of waiting lines is on, as in a real run.
inline void log_every_step(State& st, bool kept_on_disk) {
  st.OPTIONS.LOGON = 1;
  st.OPTIONS.LOGALL = 1;
  st.OPTIONS.LOGEASY = 0;
  st.OPTIONS.LOGNAME = "/tmp/vlm-bench-" + std::to_string(DIM) + "d.log";
  INITLOG(st);
  if (kept_on_disk) keep_log_on_disk(st);
}

}  // namespace bench
