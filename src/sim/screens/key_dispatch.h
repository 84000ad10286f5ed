// The reading of a key and the commands that both programs' key sets hold alike. KEYCHECK reads
// the key into LASTKEY, runs it when it is one of the shared commands, and hands every other key
// up to 'z' to the program's own table (program_interface.h).
#pragma once
#include "sim/run/state.h"

namespace sim::SIM_NS {

// One key, if one is waiting: read, then run.
void KEYCHECK(State& st);

// The first half of O, whose shift each program makes its own way: the body typed at the prompt;
// for a valid one the screen is cleared and MESSAGE is "center " and its name, otherwise null.
const BODY* choose_centre_body(State& st);

// What R does in both programs: LASTKEY blank, INIT, "restart", and the log made anew; a log
// that cannot be made leaves its failure in MESSAGE, and the run goes on without one.
void reset_for_restart_key(State& st);

}  // namespace sim::SIM_NS
