// Ctrl+C and SIGTERM become a quit request: the handlers only set a flag, which the kit and the
// window backend look at in their polls and waits, so the program can still save its files.
#pragma once

namespace kit {

void install_quit_handlers();  // SIGINT and SIGTERM; installing twice is harmless
bool quit_signalled();         // a signal came and has not been delivered yet
void clear_quit_signal();      // the request has been delivered (as QuitRequest)

}  // namespace kit
