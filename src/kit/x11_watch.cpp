// Xlib calls its handlers with no context of ours, so the little they need lives here; the
// backend has one window.
#include "kit/x11_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "kit/display.h"
#include "kit/x_error_filter.h"

namespace kit {
namespace {

static_assert(kBadWindow == BadWindow && kBadDrawable == BadDrawable);

std::atomic<bool> gone{false};
std::atomic<unsigned long> our_window{0};
std::function<int(const char*)> lost_words;

// Only an error about our own window means another client destroyed it; any other error is not
// worth ending the program for.
int on_x_error(::Display*, XErrorEvent* e) {
  if (error_loses_window(e->error_code, e->resourceid, our_window)) gone = true;
  return 0;
}

// Xlib would end the process when this returns: the program saves what it can first, and the
// process ends here with the code the program chose.
int on_x_connection_lost(::Display*) noexcept {
  const int code = lost_words ? lost_words(kConnectionLost) : 1;
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(code);
}

// The X11 id of the window, or 0 when the window system is not X11.
unsigned long x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

}  // namespace

void watch_x_display() {
  XSetErrorHandler(on_x_error);
  XSetIOErrorHandler(on_x_connection_lost);
}

void watch_x_window(SDL_Window* window) { our_window = window ? x_window_of(window) : 0; }

bool window_gone() { return gone.exchange(false); }

void set_connection_lost_words(std::function<int(const char*)> last_words) {
  lost_words = std::move(last_words);
}

bool destroys_our_window(const SDL_Event& ev) {
  const unsigned long id = our_window;
  if (id == 0 || ev.type != SDL_SYSWMEVENT || ev.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = ev.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == id;
}

}  // namespace kit
