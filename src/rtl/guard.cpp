#include "rtl/guard.h"

#include <cstdio>

#include "rtl/io_error.h"
#include "rtl/keys.h"

namespace rtl {

int run_with_io_check(const std::function<int()>& body, const std::function<void()>& before_report) {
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
    std::fflush(stdout);
    // File names are code page 437 like every text of the program; the terminal reads UTF-8.
    std::fprintf(stderr, "%s\n", cp437_to_utf8(e.report()).c_str());
    return e.code();
  }
}

}  // namespace rtl
