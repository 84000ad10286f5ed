// The mouse and the keyboard. Every event is filed the moment it is taken from the display: a
// key goes into the key buffer, a pointer move or a button into the mouse's state. The waits
// take events one at a time, so nothing after the event they wait for is touched; KEYPRESSED
// takes waiting events only up to the first key. A press that ended a WAITBUTTONPRESSED leaves
// the button down, so the next WAITBUTTONRELEASED waits for its release and one held press never
// chooses twice. The waits for a press end by dropping the keys typed meanwhile (the callers
// do, through drop_keys), and the idle wait of a stopped run takes one event at most. INITMOUSE
// shows the pointer, frees it over the whole screen and puts it at the screen's centre (width / 2,
// height / 2).
#include <algorithm>

#include "kit/kit.h"
#include "kit/quit_signal.h"
#include "kit/ticks.h"

namespace kit {
namespace {

constexpr std::int64_t kQuitCheckIntervalNs = 2'000'000;

[[noreturn]] void quit() {
  clear_quit_signal();
  throw QuitRequest{};
}

}  // namespace

void Kit::place_pointer(int x, int y) {
  mouse_x_ = std::clamp(x, area_x1_, area_x2_);
  mouse_y_ = std::clamp(y, area_y1_, area_y2_);
}

void Kit::take(const Event& e) {
  switch (e.type) {
    case Event::Type::Key: keys_.push_back(e.code); break;
    case Event::Type::PointerMove: place_pointer(e.x, e.y); break;
    case Event::Type::ButtonDown: button_down_ = true; break;
    case Event::Type::ButtonUp: button_down_ = false; break;
    case Event::Type::Close: quit();
    case Event::Type::Lost: throw DisplayLost{"the window was destroyed by another program"};
  }
}

void Kit::pump() {
  Event e;
  while (keys_.empty() && display_.poll(e)) take(e);
}

Event Kit::next_blocking() {
  if (quit_signalled()) quit();
  Event e;
  if (display_.poll(e)) {
    present();
    return e;
  }
  present(true);
  after_poll(true);
  return display_.wait();
}

void Kit::INITMOUSE() {
  area_x1_ = 0;
  area_y1_ = 0;
  area_x2_ = std::max(GETMAXX(), 0);
  area_y2_ = std::max(GETMAXY(), 0);
  pointer_visible_ = true;
  SETMOUSEPOSITION(width_ / 2, height_ / 2);
}

void Kit::MOUSEON() { pointer_visible_ = true; }

void Kit::MOUSEOFF() { pointer_visible_ = false; }

void Kit::SETMOUSEAREA(int x1, int y1, int x2, int y2) {
  const int max_x = std::max(GETMAXX(), 0), max_y = std::max(GETMAXY(), 0);
  area_x1_ = std::clamp(std::min(x1, x2), 0, max_x);
  area_x2_ = std::clamp(std::max(x1, x2), 0, max_x);
  area_y1_ = std::clamp(std::min(y1, y2), 0, max_y);
  area_y2_ = std::clamp(std::max(y1, y2), 0, max_y);
  const int old_x = mouse_x_, old_y = mouse_y_;
  place_pointer(mouse_x_, mouse_y_);
  if (mouse_x_ != old_x || mouse_y_ != old_y) display_.warp_pointer(mouse_x_, mouse_y_);
}

void Kit::SETMOUSEPOSITION(int x, int y) {
  place_pointer(x, y);
  display_.warp_pointer(mouse_x_, mouse_y_);
}

void Kit::WAITBUTTONRELEASED() {
  while (button_down_) take(next_blocking());
}

void Kit::WAITBUTTONPRESSED() {
  for (;;) {
    const Event e = next_blocking();
    take(e);
    if (e.type == Event::Type::ButtonDown) return;
  }
}

bool Kit::WAITKEYORBUTTON() {
  for (;;) {
    if (!keys_.empty()) return true;
    const Event e = next_blocking();
    take(e);
    if (e.type == Event::Type::ButtonDown) return false;
  }
}

void Kit::MOUSECOORDS(std::int32_t& x, std::int32_t& y) const {
  x = mouse_x_;
  y = mouse_y_;
}

bool Kit::KEYPRESSED() {
  if (!keys_.empty()) return true;
  if (quit_signalled()) quit();
  if (display_.poll_due()) {
    pump();
    present();
    after_poll(false);
  }
  return !keys_.empty();
}

std::uint8_t Kit::READKEY() {
  if (keys_.empty()) {
    while (keys_.empty()) take(next_blocking());
  } else {
    present();
  }
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

void Kit::check_quit() {
  if (quit_signalled()) quit();
  const std::int64_t now = monotonic_ns();
  if (now - last_quit_check_ns_ < kQuitCheckIntervalNs) return;
  last_quit_check_ns_ = now;
  Event e;
  if (display_.end_pending(e)) take(e);
}

void Kit::idle(int max_ms) {
  if (quit_signalled()) quit();
  if (!keys_.empty()) return;
  present();
  Event e;
  if (display_.wait_for(e, max_ms)) take(e);
  after_poll(false);
}

}  // namespace kit
