// vlm3d: the start-up of the 3D simulator; the main loop and the exit are the shared spine's.
#include <memory>

#include "kit/kit.h"
#include "kit/sdl_display.h"
#include "rtl/clock.h"
#include "rtl/console.h"
#include "rtl/keys.h"
#include "sim/run/record_files.h"
#include "sim/log.h"
#include "sim/run/physics.h"
#include "sim/run/main_loop.h"
#include "sim/run/program_run.h"
#include "sim/run/builtin_scenarios.h"

namespace {

using namespace sim::d3;

// Settings first (a missing file ends the program before any window), then the fonts, the
// built-in solar system, the reset, a fresh log and the menu mode; Esc opens the menu first.
void startup(State& st) {
  load_start_settings(st, settings_file_name());
  st.OPTIONS.KEEPCACHE = 0;
  rtl::CLRSCR();
  st.MENUFONT.LOADFONT("fontsvga.fnt");
  st.TITLEFONT.LOADFONT("font6.fnt");
  install_builtin_scenario(st);
  take_start_state(st);
  st.TEMP.LASTKEY = rtl::kKeyEsc;
  INIT(st);
  INITLOG(st);
  GI(st);
}

}  // namespace

int main() {
  rtl::SystemClock clock;
  const std::unique_ptr<kit::Display> display = kit::make_sdl_display("vlm3d");
  kit::Kit kit(*display);
  const auto st = std::make_unique<State>(kit, clock);
  return run_program(*st, startup);
}
