// How a program runs from its start-up to its exit code, under the failure rules both programs
// share: an I/O error ends it with the runtime's report, missing graphics end it with a message,
// and a window close, Ctrl+C or SIGTERM ends it the way the quit item does.
#pragma once
#include <stdexcept>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// Thrown by GI when the kit has no display or refuses the menu mode.
struct GraphicsUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The start state := the working state, as it stands (at start-up the working frame is the
// absolute frame).
void take_start_state(State& st);

// Log lines wait in the log's buffer at most about a second, and none waits while the program
// blocks, so `tail -f` follows a run and a killed program loses little: the kit's polls write
// them out.
void keep_log_on_disk(State& st);

// Runs `startup`, the main loop until QUIT and the exit saves; returns the exit code: 0 after a
// normal end, the I/O error's number, or 1 when graphics could not be set up or were lost. Any
// end of the main loop, a failure included, runs the exit saves first. A display connection
// that breaks ends the process where it breaks: before the exit saves, after running them with
// code 1; once they have begun, with the code and line of the end already under way.
int run_program(State& st, void (*startup)(State&));

}  // namespace sim::SIM_NS
