// Starts a drag over a window whose source window no longer exists, as when a file manager's
// window closes while a file from it enters ours: the drag says it offers more than three types,
// so the receiver asks the vanished source for its list and the server answers with an error.
// Usage: drag_from_gone <window id>
#include "x_client.h"

constexpr long kMoreThanThreeTypes = 1;
constexpr long kDragVersion = 5;

int main(int argc, char** argv) {
  const XTarget to = open_target(argc, argv, "drag_from_gone");
  Display* d = to.display;
  const Window source =
      X_CALL(XCreateSimpleWindow)(d, X_CALL(XDefaultRootWindow)(d), 0, 0, 1, 1, 0, 0, 0);
  X_CALL(XDestroyWindow)(d, source);
  X_CALL(XSync)(d, False);
  send_client_message(d, to.window, "XdndEnter",
                      {static_cast<long>(source), kMoreThanThreeTypes | kDragVersion << 24});
  X_CALL(XCloseDisplay)(d);
  return 0;
}
