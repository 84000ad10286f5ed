// A headless world with settings a run can use, for the tests of the spine and the keys.
#pragma once
#include <filesystem>

#include "support/fixture.h"

#include "sim/run/builtin_scenarios.h"
#include "sim/run/physics.h"
#include "sim/run/program_run.h"

namespace testing_support {

// Settings a person could have saved: 800x600, panel on, no log lines, constant dt of one hour
// (a settings save stores DT as DTCONST, so DT is set as well).
inline void runnable_settings(sim::SIM_NS::State& st) {
  sim::SIM_NS::OPTIONSREC& o = st.OPTIONS;
  st.TEMP.DT = 3600;
  o.RESOLUTION = 1;
  o.NUMOBJ = sim::SIM_NS::DIM == 3 ? 10 : 3;
  o.SCREENW = 800;
  o.SCREENH = 600;
  o.PANEL = 1;
  o.LOGON = 0;
  o.LOGNAME = "test.log";
  o.LOGSPERSEC = 1e-6L;
  o.PIXELSPERSEC = 1e-4L;
  o.DTMODE = 1;
  o.DTCONST = 3600;
  o.SHOWCYCLE = 3;
  o.ANGLE = 1;
  o.ZOOM = 1e-9L;
  o.MOVESTEP = 1e11L;
  o.TURNSTEP = 0.1L;
  o.BGCOLOR = 100;
  o.WLIMIT = 0.01L;
  o.WACTLIMIT = 0.02L;
}

// A fresh run folder as the working directory, holding the fonts as the build makes them, for
// the programs' own start-up.
struct RunFolder {
  ScratchDir dir;
  RunFolder() {
    for (const char* f : {"fontsvga.fnt", "font6.fnt"})
      std::filesystem::copy_file(run_file(f), dir.path() / f);
  }
};

// The built-in bodies reset and ready, in the menu mode, as after leaving the menu with start.
struct RunWorld : SimWorld {
  ScratchDir dir;
  RunWorld() {
    menu_mode();
    runnable_settings(st);
    sim::SIM_NS::install_builtin_scenario(st);
    sim::SIM_NS::take_start_state(st);
    sim::SIM_NS::INIT(st);
    st.TEMP.LASTKEY = ' ';
    st.OPTIONS.STARTED = 1;
  }
};

}  // namespace testing_support
