// The spine both programs share: graphics start, one pass of the main loop with its idle delay,
// the exit saves, and the run from start-up to exit code.
#include "sim/program.h"

#include <cmath>
#include <cstdio>

#include "rtl/guard.h"
#include "rtl/keys.h"
#include "sim/bounds.h"
#include "sim/files.h"
#include "sim/menu.h"
#include "sim/modes.h"
#include "sim/physics.h"
#include "sim/program_run.h"

namespace sim::SIM_NS {

namespace {

constexpr std::uint8_t kBlank = ' ';

// A stopped run is paced by SHOWCYCLE arctangents counted with the panel counter, which is
// left at SHOWCYCLE (at 1 when that is below 1) so the first running pass draws the panel.
void idle_delay(State& st) {
  std::int32_t& count = st.TEMP.SHOWCOUNT;
  const std::int32_t cycle = st.OPTIONS.SHOWCYCLE;
  count = 1;
  if (count > cycle) return;
  for (;;) {
    volatile real sink = std::atan(static_cast<real>(count));  // each one is really computed
    (void)sink;
    if (count == cycle) return;
    ++count;
  }
}

}  // namespace

void GI(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  o.XOFFSET = 0;
  if (o.RESOLUTION >= 1 && o.RESOLUTION <= static_cast<int>(SCREEN_MODES.size()))
    set_screen_size(o, o.RESOLUTION);
  if (!st.kit.INITGRAPHIX(255, 2)) throw GraphicsUnavailable("no display can be used");
  if (!st.kit.SETMODEGRAPHIX(800, 600, 256))
    throw GraphicsUnavailable("the 800x600 menu mode cannot be set");
  st.kit.BAR(0, 0, st.kit.GETMAXX(), st.kit.GETMAXY(), o.BGCOLOR);
}

void PASS(State& st) {
  if (st.TEMP.LASTKEY == rtl::kKeyEsc) {
    st.TEMP.LASTKEY = kBlank;
    M_MAIN(st);
    return;
  }
  KEYCHECK(st);
  SHOW(st);
  if (st.OPTIONS.STOPPED)
    idle_delay(st);
  else
    STEP(st);
}

void EXITSAVES(State& st) {
  st.LOGTEXT.CLOSE();
  save_scenario(st, scenario_file_name());
  save_cache(st, cache_file_name());
  save_settings(st, settings_file_name());
}

void take_start_state(State& st) {
  for (int i = 1; i <= body_count(st); ++i) {
    BODY& b = st.OBJECTS[i];
    b.VX0 = b.VX;
    b.VY0 = b.VY;
    b.VZ0 = b.VZ;
    b.X0 = b.X;
    b.Y0 = b.Y;
    b.Z0 = b.Z;
  }
}

int run_program(State& st, void (*startup)(State&)) {
  return rtl::run_with_io_check(
      [&st, startup] {
        try {
          // Without a display the program must end before its start-up writes anything (the
          // log is created before the graphics start); GI asks the kit again, which costs
          // nothing then.
          if (!st.kit.INITGRAPHIX(255, 2)) throw GraphicsUnavailable("no display can be used");
          startup(st);
          try {
            while (!st.OPTIONS.QUIT) PASS(st);
          } catch (const kit::QuitRequest&) {
            // A closed window or a signal ends the run as "Beenden" does, quit flag and saves
            // alike.
            st.OPTIONS.QUIT = 1;
          }
          EXITSAVES(st);
        } catch (const GraphicsUnavailable& e) {
          st.kit.CLOSEGRAPHIX();
          std::fprintf(stderr, "Graphics unavailable: %s\n", e.what());
          return 1;
        }
        st.kit.CLOSEGRAPHIX();
        return 0;
      },
      [&st] { st.kit.CLOSEGRAPHIX(); });
}

}  // namespace sim::SIM_NS
