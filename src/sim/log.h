// The log file. INITLOG and LOGFILE are each program's own (defined in its folder).
#pragma once
#include <cstdint>
#include <string>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// Creates the log file anew and writes its header. On failure the log stays closed (the run
// goes on without one) and the IoError is thrown to the caller.
void INITLOG(State& st);
void LOGFILE(State& st);

// Decimal text of w with a "0" in front when it has one digit: 7 → "07", 100 → "100".
std::string LEADINGZERO(std::uint16_t w);

}  // namespace sim::SIM_NS
