// The programs' outermost frame: an I/O failure that escapes the program body ends the program
// the way the old runtime's I/O check did.
#pragma once
#include <functional>

namespace rtl {

// Runs `body` and returns its result. An IoError escaping it runs `before_report` (closing the
// window, so the terminal is usable again), prints the error's one line to stderr and returns the
// error number, which main returns as the exit code.
int run_with_io_check(const std::function<int()>& body, const std::function<void()>& before_report);

}  // namespace rtl
