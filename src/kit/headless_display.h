// A display without a window: events come from a script that a test queues, and the last
// presented frame can be inspected. Waiting on an empty script throws ScriptExhausted, so a
// test can never hang.
#pragma once
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "kit/display.h"
#include "kit/ticks.h"

namespace kit {

struct ScriptExhausted : std::logic_error {
  ScriptExhausted() : std::logic_error("headless display: the script has no more events") {}
};

// Thrown where the window backend would end the process after a broken connection, with the
// exit code it would end it with. Of no type the program catches, so nothing of it runs on.
struct ProcessEnd {
  int code;
};

class HeadlessDisplay : public Display {
 public:
  // --- the script
  HeadlessDisplay& key(std::uint8_t code);        // one code byte
  HeadlessDisplay& ext(std::uint8_t scan);        // 0, then the scan code
  HeadlessDisplay& text(std::string_view cp437);  // one key per character
  HeadlessDisplay& move(int x, int y);
  HeadlessDisplay& press();
  HeadlessDisplay& release();
  HeadlessDisplay& click(int x, int y);  // move, press, release
  HeadlessDisplay& close_window();
  HeadlessDisplay& lose_window();  // the window destroyed by another client
  // The connection to the display breaks here: the first poll or wait after the events queued
  // before it finds it broken.
  HeadlessDisplay& lose_connection();
  bool script_empty() const { return script_.empty(); }
  std::size_t events_left() const { return script_.size(); }

  bool fail_init = false;                 // makes init() report that no display can be used
  bool fail_present = false;              // makes present() report that the picture was not shown
  bool lose_connection_in_close = false;  // the connection breaks while the window goes away
  int presents = 0;                       // how often a picture was shown
  bool closed = false;

  // --- Display
  bool init() override { return !fail_init; }
  bool set_mode(int, int) override { return true; }
  bool present(std::span<const std::uint8_t>, int, int, bool, int, int) override {
    if (fail_present) return false;
    ++presents;
    return true;
  }
  bool poll(Event& e) override;
  Event wait() override;
  bool wait_for(Event& e, int timeout_ms) override;
  bool end_pending(Event& e) override;
  void on_connection_lost(std::function<int(const char*)> last_words) override {
    last_words_ = std::move(last_words);
  }
  int timed_waits = 0;  // how often the kit waited with a timeout
  void warp_pointer(int, int) override {}
  void close() override;
  // Tests see every scripted event at once; a benchmark sets `paced` to ask as a window would.
  bool poll_due() override { return !paced || pacer_.due(); }
  bool paced = false;

 private:
  void check_connection();  // breaks it once the script has come to its loss
  // What the window backend does when the connection breaks: the last words, then the end.
  [[noreturn]] void break_connection();
  Event take();  // the script's next event, which is there

  std::deque<Event> script_;
  std::size_t taken_ = 0;                  // events handed out so far
  std::optional<std::size_t> loss_after_;  // events handed out before the connection breaks
  std::function<int(const char*)> last_words_;
  PollPacer pacer_{2'000'000};
};

}  // namespace kit
