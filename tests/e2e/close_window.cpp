// Asks a window to close the way a window manager's close button does: a WM_DELETE_WINDOW
// message.
// Usage: close_window <window id>
#include "x_client.h"

int main(int argc, char** argv) {
  const XTarget to = open_target(argc, argv, "close_window");
  const auto delete_window =
      static_cast<long>(X_CALL(XInternAtom)(to.display, "WM_DELETE_WINDOW", False));
  send_client_message(to.display, to.window, "WM_PROTOCOLS", {delete_window, CurrentTime});
  X_CALL(XCloseDisplay)(to.display);
  return 0;
}
