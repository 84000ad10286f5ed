// The outermost frame of the programs: an escaping I/O failure becomes one report line and its
// number as the exit code.
#include "rtl/guard.h"

#include <cstdio>

#include "rtl/io_error.h"
#include "rtl/keys.h"

namespace rtl {

int run_with_io_check(const std::function<int()>& body,
                      const std::function<void()>& before_report) {
  try {
    return body();
  } catch (const IoError& e) {
    if (before_report) {
      try {
        before_report();
      } catch (...) {
        // The error number matters more than a window that would not close.
      }
    }
    report_line(e.report());
    return e.code();
  }
}

void report_line(std::string_view line) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", cp437_to_utf8(line).c_str());
}

}  // namespace rtl
