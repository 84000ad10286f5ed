// The spine both programs share: graphics start, one pass of the main loop with its idle delay,
// the exit saves, and the run from start-up to exit code.
#include "sim/run/main_loop.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "kit/ticks.h"
#include "rtl/guard.h"
#include "rtl/keys.h"
#include "sim/menus/editor_guard.h"
#include "sim/menus/menu_kit.h"
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/run/physics.h"
#include "sim/run/program_run.h"
#include "sim/run/record_files.h"
#include "sim/screens/key_dispatch.h"
#include "sim/screens/whole_screen.h"
#include "sim/view/screen_modes.h"

namespace sim::SIM_NS {

namespace {

constexpr std::int32_t kQuitCheckMask = 1023;      // arctangents between two looks for a quit
constexpr int kIdleWaitMs = 10;                    // a stopped pass waits at most this long
constexpr std::int64_t kLogAgeNs = 1'000'000'000;  // log lines reach the disk within this
constexpr int kOutOfMemory = 203;                  // the old runtime's number for a full heap

// A stopped run is paced by SHOWCYCLE arctangents counted with the panel counter, which is
// left at SHOWCYCLE (at 1 when that is below 1) so the first running pass draws the panel.
// However long the delay, a close or Ctrl+C is looked for every few arctangents.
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
    if ((count & kQuitCheckMask) == 0) st.kit.check_quit();
  }
}

// How the program ends: its exit code and the line that says why (none after a normal end).
struct Ending {
  int code = 0;
  std::string line;
};

Ending display_lost(const char* cause) { return {1, std::string("Display lost: ") + cause}; }

// Whatever ended the main loop; a quit request is a normal end.
std::optional<Ending> run_main_loop(State& st) {
  try {
    while (!st.OPTIONS.QUIT) PASS(st);
  } catch (const kit::QuitRequest&) {
  } catch (const kit::DisplayLost& e) {
    return display_lost(e.cause);
  } catch (const rtl::IoError& e) {
    return Ending{e.code(), e.report()};
  } catch (const std::bad_alloc&) {
    return Ending{kOutOfMemory,
                  "Runtime error " + std::to_string(kOutOfMemory) + ": out of memory"};
  } catch (const std::exception& e) {
    return Ending{1, std::string("Internal error: ") + e.what()};
  }
  return std::nullopt;
}

// The exit saves after any end of the main loop, as after "Beenden": the quit flag set and a
// scenario editor's half-typed scenario put back. A failing save ends the saves, as the
// runtime's I/O check did, and is reported after the cause.
std::optional<Ending> save_at_exit(State& st) {
  restore_editor_start(st);
  st.OPTIONS.QUIT = 1;
  try {
    EXITSAVES(st);
  } catch (const rtl::IoError& e) {
    return Ending{e.code(), e.report()};
  }
  return std::nullopt;
}

// Both lines, cause first; the cause's code wins.
int report_ending(const std::optional<Ending>& cause, const std::optional<Ending>& save_failure) {
  if (cause) rtl::report_line(cause->line);
  if (save_failure) rtl::report_line(save_failure->line);
  return cause ? cause->code : save_failure ? save_failure->code : 0;
}

}  // namespace

void GI(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  o.XOFFSET = 0;
  if (o.RESOLUTION >= 1 && o.RESOLUTION <= static_cast<int>(kScreenModes.size()))
    set_screen_size(o, o.RESOLUTION);
  if (!st.kit.INITGRAPHIX(255, 2)) throw GraphicsUnavailable("no display can be used");
  if (!st.kit.SETMODEGRAPHIX(800, 600, 256))
    throw GraphicsUnavailable("the 800x600 menu mode cannot be set");
  clear_screen(st);
}

void PASS(State& st) {
  if (st.TEMP.LASTKEY == rtl::kKeyEsc) {
    st.TEMP.LASTKEY = rtl::kKeyBlank;
    M_MAIN(st);
    return;
  }
  KEYCHECK(st);
  SHOW(st);
  if (st.OPTIONS.STOPPED) {
    idle_delay(st);
    st.kit.idle(kIdleWaitMs);  // a stopped run waits in the window system, not on a core
  } else {
    STEP(st);
  }
}

void EXITSAVES(State& st) {
  st.LOGTEXT.CLOSE();
  save_scenario(st, scenario_file_name());
  save_cache(st, cache_file_name());
  save_settings(st, settings_file_name());
}

void keep_log_on_disk(State& st) {
  st.kit.set_poll_hook([&st](bool waiting) {
    if (waiting)
      st.LOGTEXT.flush();
    else
      st.LOGTEXT.flush_if_waited(kit::monotonic_ns(), kLogAgeNs);
  });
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
        } catch (const GraphicsUnavailable& e) {
          st.kit.CLOSEGRAPHIX();
          std::fprintf(stderr, "Graphics unavailable: %s\n", e.what());
          return 1;
        }
        keep_log_on_disk(st);
        // Nothing of the window system can be used any more; the backend ends the process.
        st.kit.set_connection_lost(
            [&st](const char* cause) { report_ending(display_lost(cause), save_at_exit(st)); });
        const std::optional<Ending> cause = run_main_loop(st);
        const std::optional<Ending> save_failure = save_at_exit(st);
        st.kit.CLOSEGRAPHIX();
        return report_ending(cause, save_failure);
      },
      [&st] { st.kit.CLOSEGRAPHIX(); });
}

}  // namespace sim::SIM_NS
