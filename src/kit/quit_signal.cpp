// The SIGINT and SIGTERM handlers and the flag they set, read by the kit's polls and waits.
#include "kit/quit_signal.h"

#include <csignal>

namespace kit {
namespace {

volatile std::sig_atomic_t quit_flag = 0;

extern "C" void on_quit_signal(int) { quit_flag = 1; }

}  // namespace

void install_quit_handlers() {
  struct sigaction action {};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool quit_signalled() { return quit_flag != 0; }

void clear_quit_signal() { quit_flag = 0; }

}  // namespace kit
