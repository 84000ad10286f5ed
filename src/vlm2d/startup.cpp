// The start-up of vlm2d, in its own order: the fonts come before the text screen is cleared,
// and the trail is plotted once before the first menu covers it.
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
  st.MENUFONT.LOADFONT(kMenuFontFile);
  st.TITLEFONT.LOADFONT(kTitleFontFile);
  rtl::CLRSCR();
  install_builtin_scenario(st);
  take_start_state(st);
  INIT(st);
  INITLOG(st);
  GI(st);
  RESTORECACHE(st);
  st.TEMP.LASTKEY = rtl::kKeyEsc;
}

}  // namespace sim::SIM_NS
