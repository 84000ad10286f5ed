// The spine both programs share: graphics start, one pass of the main loop with its idle delay,
// the exit saves, and the run from start-up to exit code.
#include "sim/run/main_loop.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "kit/ticks.h"
#include "rtl/guard.h"
#include "rtl/io_error.h"
#include "rtl/keys.h"
#include "sim/menus/editor_guard.h"
#include "sim/menus/main_menu.h"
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
constexpr const char* kOutOfMemoryLine = "Runtime error 203: out of memory";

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

// Inside a catch: the ending that the exception being handled gives. An exception of a type
// these rules do not know goes on.
Ending ending_of_exception() {
  try {
    throw;
  } catch (const kit::DisplayLost& e) {
    return display_lost(e.cause);
  } catch (const rtl::IoError& e) {
    return {e.code(), e.report()};
  } catch (const std::bad_alloc&) {
    return {kOutOfMemory, kOutOfMemoryLine};
  } catch (const std::exception& e) {
    return {1, std::string("Internal error: ") + e.what()};
  }
}

// Reports the exception being handled where nothing may unwind any more. When even its line
// finds no memory, the out-of-memory line is written as it stands.
int report_escaped() noexcept {
  std::fflush(stdout);
  try {
    const Ending e = ending_of_exception();
    rtl::report_line(e.line);
    return e.code;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s\n", kOutOfMemoryLine);
    return kOutOfMemory;
  } catch (...) {
    std::fputs("Internal error: an exception of unknown type\n", stderr);
    return 1;
  }
}

// Whatever ended the main loop; a quit request is a normal end.
std::optional<Ending> run_main_loop(State& st) {
  try {
    while (!st.OPTIONS.QUIT) PASS(st);
  } catch (const kit::QuitRequest&) {
  } catch (...) {
    return ending_of_exception();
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
  } catch (...) {
    return ending_of_exception();
  }
  return std::nullopt;
}

// The program's end as far as it has come. A broken display connection ends the process from
// inside whichever call to the window system found it; the last words finish the end from
// where it stands, so an end whose saves have begun keeps its files, its line and its code.
struct ProgramEnd {
  std::optional<Ending> cause;  // what ended the main loop, unless it was a quit
  bool saving = false;          // the exit saves have begun
  std::optional<Ending> save_failure;

  void save(State& st) {
    saving = true;
    save_failure = save_at_exit(st);
  }

  // Both lines, cause first; the cause's code wins.
  int report() const {
    if (cause) rtl::report_line(cause->line);
    if (save_failure) rtl::report_line(save_failure->line);
    return cause ? cause->code : save_failure ? save_failure->code : 0;
  }

  // Runs inside the window system's error handler, which nothing may unwind through.
  int last_words(State& st, const char* lost) noexcept {
    try {
      if (!saving) {
        cause = display_lost(lost);
        save(st);
      }
      return report();
    } catch (...) {
      return report_escaped();
    }
  }
};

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
        ProgramEnd end;
        st.kit.set_connection_lost(
            [&st, &end](const char* cause) { return end.last_words(st, cause); });
        end.cause = run_main_loop(st);
        end.save(st);
        st.kit.CLOSEGRAPHIX();
        st.kit.set_connection_lost(nullptr);  // the words hold `end`; nothing is left to break
        return end.report();
      },
      [&st] { st.kit.CLOSEGRAPHIX(); });
}

}  // namespace sim::SIM_NS
