// What a display backend gives the kit: a window (or none) that shows the framebuffer and
// delivers input. The SDL backend is a real window; the headless one plays a test's script.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

namespace kit {

// The cause the last words of a broken connection are given.
inline constexpr const char* kConnectionLost = "the connection to the display was lost";

// One input event, already in the old runtime's terms.
struct Event {
  // Close: the user asked the window to close. Lost: the window or the display went away.
  enum class Type { Key, PointerMove, ButtonDown, ButtonUp, Close, Lost };
  Type type = Type::Key;
  std::uint8_t code = 0;  // Key: one keyboard code byte (an extended key is two events: 0, scan)
  int x = 0, y = 0;       // PointerMove: mode pixels
};

class Display {
 public:
  virtual ~Display() = default;
  virtual bool init() = 0;  // false when no window system can be used
  virtual bool set_mode(int width, int height) = 0;
  // Shows the framebuffer (8-bit palette indices, width x height) with the kit's pointer; false
  // when the picture did not reach the window, so the kit sends it again.
  virtual bool present(std::span<const std::uint8_t> pixels, int width, int height,
                       bool pointer_visible, int pointer_x, int pointer_y) = 0;
  // Takes the events that are waiting, without blocking; false when there were none.
  virtual bool poll(Event& e) = 0;
  // Blocks until an event comes. The headless backend throws when its script is empty.
  virtual Event wait() = 0;
  // Waits at most `timeout_ms` for one event; false when none came. The headless backend never
  // waits: it gives the script's next event, or false at once.
  virtual bool wait_for(Event& e, int timeout_ms) = 0;
  // True, with the event, when a Close or Lost is waiting anywhere among the events not yet
  // taken; takes nothing, so the order of what is waiting is kept.
  virtual bool end_pending(Event& e) = 0;
  // Called when the connection to the display breaks, from inside whichever call to the window
  // system found it broken. The process cannot go on after it: this is its last chance to save,
  // and the backend ends the process with the exit code the words give back. The words must not
  // throw, for nothing may unwind through the window system's error handler.
  virtual void on_connection_lost(std::function<int(const char* cause)> last_words) = 0;
  // Moves the system pointer (the kit has clamped and placed it).
  virtual void warp_pointer(int x, int y) = 0;
  virtual void close() = 0;  // back to "text mode"
  // True when asking the window system again is due (it is asked at most every ~2 ms).
  virtual bool poll_due() = 0;
};

}  // namespace kit
