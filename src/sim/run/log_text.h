// What both programs' log files share: the CR LF lines cut at 255 characters, the header made
// anew by each INITLOG, the log cadence and the lines of a logged step. Each program chooses
// the number width and brings its own absolute values.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "sim/run/state.h"

namespace sim::SIM_NS {

inline constexpr std::string_view kLogSeparator = "___";

// One line, cut after its 255th character, with the I/O check.
void write_log_line(State& st, std::string_view line);

// Closes the open log, creates LOGNAME anew and writes the header with masses and AUX values
// `width` wide. On failure the log stays closed and the IoError goes to the caller. A LOGNAME
// that reaches one of the program's own files is refused with 5 before anything is closed: the
// open log goes on, and LOGNAME goes back to the name that log was made under.
void create_log(State& st, int width);

// The log cadence: true when this step is logged (LOGON, and LOGSTEPS reached or LOGALL), which
// restarts the counter at 1; otherwise the counter goes on by one. A step due while no log could
// be made is counted as logged and writes nothing.
bool log_due(State& st);

// The lines of one logged step, one per body: STEPNO, TIME, the body's NAME, then its values,
// every number `width` wide. The step's own fields are made once for all its lines.
class StepLines {
 public:
  StepLines(State& st, int width);
  void write(const BODY& b, std::initializer_list<real> values);

 private:
  State& st_;
  int width_;         // characters of every number
  std::string head_;  // STEPNO and TIME with their separators
  std::string line_;  // reused from line to line
};

}  // namespace sim::SIM_NS
