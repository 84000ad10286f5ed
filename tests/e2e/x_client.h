// What the end-to-end helpers that talk to the X server share: the X library opened at run time,
// so that they need nothing beyond the kit; the display and the window they act on; a client
// message sent to that window.
#pragma once
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>

// The Xlib routine of that name, looked up in the library opened at run time.
#define X_CALL(name) reinterpret_cast<decltype(&::name)>(dlsym(x_library(), #name))

inline void* x_library() {
  static void* library = dlopen("libX11.so.6", RTLD_NOW);
  return library;
}

// The display named by DISPLAY and the window that is the helper's one argument. Ends the
// helper after a line on stderr: with 2 when it is used wrongly, with 1 without a display.
struct XTarget {
  Display* display;
  Window window;
};
inline XTarget open_target(int argc, char** argv, const char* helper) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <window id>\n", helper);
    std::exit(2);
  }
  if (!x_library()) {
    std::fprintf(stderr, "%s: %s\n", helper, dlerror());
    std::exit(1);
  }
  Display* d = X_CALL(XOpenDisplay)(nullptr);
  if (!d) {
    std::fprintf(stderr, "%s: no display\n", helper);
    std::exit(1);
  }
  return {d, std::strtoul(argv[1], nullptr, 10)};
}

// Sends the window a 32-bit client message of the named type and waits until the server has it.
inline void send_client_message(Display* d, Window to, const char* type,
                                const std::array<long, 5>& data) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = to;
  e.xclient.message_type = X_CALL(XInternAtom)(d, type, False);
  e.xclient.format = 32;
  for (std::size_t i = 0; i < data.size(); ++i) e.xclient.data.l[i] = data[i];
  X_CALL(XSendEvent)(d, to, False, NoEventMask, &e);
  X_CALL(XSync)(d, False);
}
