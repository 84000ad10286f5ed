// The start-up of vlm3d, apart from main so that the tests run it in-process: the settings
// first (a missing file ends the program before any window), then the fonts, the built-in
// solar system, the reset, a fresh log and the menu mode; Esc opens the menu first.
#include "rtl/console.h"
#include "rtl/keys.h"
#include "sim/program_interface.h"
#include "sim/run/builtin_scenarios.h"
#include "sim/run/main_loop.h"
#include "sim/run/own_files.h"
#include "sim/run/physics.h"
#include "sim/run/program_run.h"
#include "sim/run/record_files.h"

namespace sim::SIM_NS {

void startup(State& st) {
  load_start_settings(st, settings_file_name());
  st.OPTIONS.KEEPCACHE = 0;
  rtl::CLRSCR();
  st.MENUFONT.LOADFONT(kMenuFontFile);
  st.TITLEFONT.LOADFONT(kTitleFontFile);
  install_builtin_scenario(st);
  take_start_state(st);
  st.TEMP.LASTKEY = rtl::kKeyEsc;
  INIT(st);
  INITLOG(st);
  GI(st);
}

}  // namespace sim::SIM_NS
