// The programs' outermost frame: an I/O failure that escapes the program body ends the program
// the way the old runtime's I/O check did.
#pragma once
#include <functional>
#include <string_view>

namespace rtl {

// Runs `body` and returns its result. An IoError escaping it runs `before_report` (closing the
// window, so the terminal is usable again), prints the error's one line to stderr and returns the
// error number, which main returns as the exit code.
int run_with_io_check(const std::function<int()>& body, const std::function<void()>& before_report);

// Prints one line of a program's end to stderr, after whatever standard output holds. Texts are
// code page 437 like every text of the program; the terminal reads UTF-8.
void report_line(std::string_view line);

}  // namespace rtl
