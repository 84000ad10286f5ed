// The parts of the log file that do not depend on the dimension.
#include "sim/run/log_text.h"

#include <utility>

#include "rtl/io_error.h"
#include "rtl/number_text.h"
#include "sim/run/bounds.h"
#include "sim/run/own_files.h"
#include "sim/screens/panel_cells.h"

namespace sim::SIM_NS {
namespace {

constexpr std::size_t kMaxLine = 255;  // characters before CR LF

void write_header(State& st, int width) {
  const std::string time = clock_text(st);  // the time of day is read before the date
  std::uint16_t year, month, day, weekday;
  st.clock.GETDATE(year, month, day, weekday);

  write_log_line(st, "<header>");
  write_log_line(st, "");
  write_log_line(st, rtl::int_text(day) + "." + rtl::int_text(month) + "." + rtl::int_text(year));
  write_log_line(st, time);
  write_log_line(st, "");
  const int n = body_count(st);
  for (int k = 1; k <= n; ++k) {
    const BODY& b = st.OBJECTS[k];
    write_log_line(st, b.NAME);
    write_log_line(st, rtl::real_text(b.MASS, width));
    write_log_line(st, rtl::real_text(b.AUX, width));
    write_log_line(st, "");
  }
  write_log_line(st, "</header>");
  write_log_line(st, "");
}

// Closing after a failed write is best effort: the write's error is the one reported.
void close_quietly(State& st) {
  try {
    st.LOGTEXT.CLOSE();
  } catch (const rtl::IoError&) {
  }
}

// Refused before the open log is touched. The name goes back to the one that log was made
// under, so the settings saved at the exit never hold a name that would stop the next start.
void refuse_own_file(State& st) {
  std::string& name = st.OPTIONS.LOGNAME;
  if (!is_own_file(name)) return;
  const std::string refused = std::exchange(name, st.LOGTEXT.name());
  throw rtl::IoError(rtl::kAccessDenied, refused,
                     "file access denied (one of the program's own files)");
}

}  // namespace

void write_log_line(State& st, std::string_view line) {
  st.LOGTEXT.WRITELN(line.substr(0, kMaxLine));
}

void create_log(State& st, int width) {
  refuse_own_file(st);
  st.LOGTEXT.CLOSE();
  st.LOGTEXT.REWRITE(st.OPTIONS.LOGNAME);
  try {
    write_header(st, width);
    st.LOGTEXT.flush();
  } catch (const rtl::IoError&) {
    close_quietly(st);
    throw;
  }
}

bool log_due(State& st) {
  std::int32_t& count = st.TEMP.LOGCOUNT;
  if (!st.OPTIONS.LOGON || (count != st.OPTIONS.LOGSTEPS && !st.OPTIONS.LOGALL)) {
    count = count_up(count);
    return false;
  }
  count = 1;
  return st.LOGTEXT.is_open();
}

StepLines::StepLines(State& st, int width) : st_(st), width_(width) {
  head_.append(rtl::int_text(st.TEMP.STEPNO)).append(kLogSeparator);
  head_.append(rtl::real_text(st.TEMP.TIME, width)).append(kLogSeparator);
}

void StepLines::write(const BODY& b, std::initializer_list<real> values) {
  line_.assign(head_).append(b.NAME);
  for (real v : values) line_.append(kLogSeparator).append(rtl::real_text(v, width_));
  write_log_line(st_, line_);
}

}  // namespace sim::SIM_NS
