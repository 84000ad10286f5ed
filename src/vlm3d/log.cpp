// The log file of vlm3d: its header, made anew by every INITLOG, and the lines of the logged
// steps, one per body, in the absolute frame.
#include <string>
#include <string_view>

#include "rtl/io_error.h"
#include "rtl/numtext.h"
#include "sim/bounds.h"
#include "sim/log.h"
#include "vlm3d/frame.h"

namespace sim::SIM_NS {
namespace {

constexpr std::size_t kMaxLine = 255;  // characters before CR LF
constexpr std::string_view kSeparator = "___";

int style_width(const State& st) { return st.OPTIONS.LOGEASY ? 12 : 26; }

void write_line(State& st, std::string_view line) {
  st.LOGTEXT.WRITELN(line.substr(0, kMaxLine));
}

void write_header(State& st, int w) {
  std::uint16_t hour, minute, second, hundredths;
  st.clock.GETTIME(hour, minute, second, hundredths);
  std::uint16_t year, month, day, weekday;
  st.clock.GETDATE(year, month, day, weekday);

  write_line(st, "<header>");
  write_line(st, "");
  write_line(st, rtl::int_text(day) + "." + rtl::int_text(month) + "." + rtl::int_text(year));
  write_line(st, LEADINGZERO(hour) + ":" + LEADINGZERO(minute) + ":" + LEADINGZERO(second));
  write_line(st, "");
  const int n = body_count(st);
  for (int k = 1; k <= n; ++k) {
    const BODY& b = st.OBJECTS[k];
    write_line(st, b.NAME);
    write_line(st, rtl::real_text(b.MASS, w));
    write_line(st, rtl::real_text(b.AUX, w));
    write_line(st, "");
  }
  write_line(st, "</header>");
  write_line(st, "");
}

// Closing after a failed write is best effort: the write's error is the one reported.
void close_quietly(State& st) {
  try {
    st.LOGTEXT.CLOSE();
  } catch (const rtl::IoError&) {
  }
}

}  // namespace

void INITLOG(State& st) {
  const int w = style_width(st);
  st.LOGTEXT.CLOSE();
  st.LOGTEXT.REWRITE(st.OPTIONS.LOGNAME);
  try {
    write_header(st, w);
  } catch (const rtl::IoError&) {
    close_quietly(st);
    throw;
  }
}

void LOGFILE(State& st) {
  if (!st.OPTIONS.LOGON ||
      (st.TEMP.LOGCOUNT != st.OPTIONS.LOGSTEPS && !st.OPTIONS.LOGALL)) {
    st.TEMP.LOGCOUNT = count_up(st.TEMP.LOGCOUNT);
    return;
  }
  st.TEMP.LOGCOUNT = 1;
  if (!st.LOGTEXT.is_open()) return;  // no log could be made: the run goes on without one
  const int w = style_width(st);
  const FrameBack back(st);
  const std::string step = rtl::int_text(st.TEMP.STEPNO);
  const std::string time = rtl::real_text(st.TEMP.TIME, w);
  std::string line;
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    const BODY& b = st.OBJECTS[i];
    real x, y, z;
    back.to_absolute(b.X, b.Y, b.Z, x, y, z);
    real vx = b.VX, vy = b.VY, vz = b.VZ;
    back.turn_back(vx, vy, vz);
    line.clear();
    line.append(step).append(kSeparator).append(time).append(kSeparator).append(b.NAME);
    for (real v : {x, y, z, vx, vy, vz}) line.append(kSeparator).append(rtl::real_text(v, w));
    write_line(st, line);
  }
}

}  // namespace sim::SIM_NS
