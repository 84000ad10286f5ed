// Clearing the text screen, only when standard output is a terminal.
#include "rtl/console.h"

#include <unistd.h>

#include <cstdio>

namespace rtl {

// Into a file or a pipe the escape codes would only be noise.
void CLRSCR() {
  if (!::isatty(STDOUT_FILENO)) return;
  std::fputs("\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

}  // namespace rtl
