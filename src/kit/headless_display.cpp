// The scripted display of the tests: queueing events, handing them out in order, throwing when a
// wait finds the script empty, and ending the run where a broken connection would end the process.
#include "kit/headless_display.h"

#include <utility>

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

HeadlessDisplay& HeadlessDisplay::lose_connection() {
  loss_after_ = taken_ + script_.size();
  return *this;
}

bool HeadlessDisplay::poll(Event& e) {
  check_connection();
  if (script_.empty()) return false;
  e = take();
  return true;
}

Event HeadlessDisplay::wait() {
  check_connection();
  if (script_.empty()) throw ScriptExhausted();
  return take();
}

// The timeout is ignored: an empty script gives false at once, as if the time had run out. The
// call is counted either way.
bool HeadlessDisplay::wait_for(Event& e, int) {
  ++timed_waits;
  return poll(e);
}

bool HeadlessDisplay::end_pending(Event& e) {
  check_connection();
  for (const Event& s : script_) {
    if (s.type == Event::Type::Close || s.type == Event::Type::Lost) {
      e = s;
      return true;
    }
  }
  return false;
}

void HeadlessDisplay::close() {
  closed = true;
  if (lose_connection_in_close) break_connection();
}

void HeadlessDisplay::check_connection() {
  if (loss_after_ == taken_) break_connection();
}

// The process ends once: nothing of its words or its losses is left to run again.
void HeadlessDisplay::break_connection() {
  loss_after_.reset();
  lose_connection_in_close = false;
  const std::function<int(const char*)> words = std::exchange(last_words_, nullptr);
  throw ProcessEnd{words ? words(kConnectionLost) : 1};
}

Event HeadlessDisplay::take() {
  const Event e = script_.front();
  script_.pop_front();
  ++taken_;
  return e;
}

}  // namespace kit
