// What every log file shares, whatever its line layout: the CR LF lines cut at 255 characters,
// the header made anew by each INITLOG, and the log cadence. Nothing here depends on the
// dimension.
#pragma once
#include <string_view>

#include "sim/state.h"

namespace sim::SIM_NS {

inline constexpr std::string_view kLogSeparator = "___";

// One line, cut after its 255th character, with the I/O check.
void write_log_line(State& st, std::string_view line);

// Closes the open log, creates LOGNAME anew and writes the header with masses and AUX values
// `width` wide. On failure the log stays closed and the IoError goes to the caller.
void create_log(State& st, int width);

// The log cadence: true when this step is logged (LOGON, and LOGSTEPS reached or LOGALL), which
// restarts the counter at 1; otherwise the counter goes on by one. A step due while no log could
// be made is counted as logged and writes nothing.
bool log_due(State& st);

}  // namespace sim::SIM_NS
