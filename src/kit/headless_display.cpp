// The scripted display of the tests: queueing events, handing them out in order, and throwing
// when a wait finds the script empty.
#include "kit/headless_display.h"

#include "rtl/keys.h"

namespace kit {

HeadlessDisplay& HeadlessDisplay::key(std::uint8_t code) {
  script_.push_back({Event::Type::Key, code, 0, 0});
  return *this;
}

// This queues two events, so events_left() grows by 2 and a reader has to take both bytes to get
// one key.
HeadlessDisplay& HeadlessDisplay::ext(std::uint8_t scan) {
  return key(rtl::kKeyExtended).key(scan);
}

HeadlessDisplay& HeadlessDisplay::text(std::string_view cp437) {
  for (char c : cp437) key(static_cast<std::uint8_t>(c));
  return *this;
}

HeadlessDisplay& HeadlessDisplay::move(int x, int y) {
  script_.push_back({Event::Type::PointerMove, 0, x, y});
  return *this;
}

HeadlessDisplay& HeadlessDisplay::press() {
  script_.push_back({Event::Type::ButtonDown, 0, 0, 0});
  return *this;
}

HeadlessDisplay& HeadlessDisplay::release() {
  script_.push_back({Event::Type::ButtonUp, 0, 0, 0});
  return *this;
}

// The move has to come first, because a press carries no coordinates and acts wherever the pointer
// already is.
HeadlessDisplay& HeadlessDisplay::click(int x, int y) { return move(x, y).press().release(); }

HeadlessDisplay& HeadlessDisplay::close_window() {
  script_.push_back({Event::Type::Close, 0, 0, 0});
  return *this;
}

HeadlessDisplay& HeadlessDisplay::lose_window() {
  script_.push_back({Event::Type::Lost, 0, 0, 0});
  return *this;
}

// On an empty script `e` keeps its old contents, so callers must look at the result first.
bool HeadlessDisplay::poll(Event& e) {
  if (script_.empty()) return false;
  e = script_.front();
  script_.pop_front();
  return true;
}

Event HeadlessDisplay::wait() {
  if (script_.empty()) throw ScriptExhausted();
  Event e = script_.front();
  script_.pop_front();
  return e;
}

// The timeout is ignored: an empty script gives false at once, as if the time had run out. The
// call is counted either way.
bool HeadlessDisplay::wait_for(Event& e, int) {
  ++timed_waits;
  return poll(e);
}

// Copies the first Close or Lost, even from behind unread keys, and leaves it queued. A later
// poll() or wait() therefore still hands it out in its turn.
bool HeadlessDisplay::end_pending(Event& e) {
  for (const Event& s : script_) {
    if (s.type == Event::Type::Close || s.type == Event::Type::Lost) {
      e = s;
      return true;
    }
  }
  return false;
}

}  // namespace kit
