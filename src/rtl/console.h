// The text screen that the programs leave behind the window.
#pragma once

namespace rtl {

// Clears the terminal, only when standard output is one.
void CLRSCR();

}  // namespace rtl
