// vlm3d: the 3D simulator's window and state; its start-up is in startup.cpp, the main loop and
// the exit are the shared spine's.
#include <memory>

#include "kit/kit.h"
#include "kit/sdl_display.h"
#include "rtl/clock.h"
#include "sim/program_interface.h"
#include "sim/run/program_run.h"

int main() {
  using namespace sim::d3;
  rtl::SystemClock clock;
  const std::unique_ptr<kit::Display> display = kit::make_sdl_display("vlm3d");
  kit::Kit kit(*display);
  const auto st = std::make_unique<State>(kit, clock);
  return run_program(*st, startup);
}
