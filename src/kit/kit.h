// The graphics kit: modes, the RRRGGGBB palette, drawing clipped to the mode, text, the line
// editor, the mouse, the keyboard and screen images. Every wait presents the framebuffer; a
// window-close request (or SIGINT/SIGTERM) surfaces as QuitRequest from whichever wait or poll
// sees it, so the program can end as its quit item does; a window that another client destroyed
// surfaces as DisplayLost the same way.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display.h"
#include "kit/font.h"

namespace kit {

struct QuitRequest {};
struct DisplayLost {
  const char* cause;
};

struct Rgb {
  std::uint8_t r, g, b;
};

// A captured piece of the screen, owned by whoever holds the pointer.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // palette indices, row-major, top row first
};

class Kit {
 public:
  explicit Kit(Display& display);
  ~Kit();

  // --- modes and drawing
  bool INITGRAPHIX(int driver, int flags);                  // false when no display can be used
  bool SETMODEGRAPHIX(int width, int height, int colours);  // only the four 256-colour modes
  void CLOSEGRAPHIX();                                      // "text mode": the window goes away
  int GETMAXX() const { return width_ - 1; }
  int GETMAXY() const { return height_ - 1; }
  static std::uint8_t RGBCOLOR(int r, int g, int b) {
    return static_cast<std::uint8_t>(((r >> 5) << 5) | ((g >> 5) << 2) | (b >> 6));
  }
  static Rgb palette(std::uint8_t index);
  void BAR(int x1, int y1, int x2, int y2, int colour);        // both corners included
  void RECTANGLE(int x1, int y1, int x2, int y2, int colour);  // one-pixel outline
  void PUTPIXEL(int x, int y, int colour);                     // off-screen pixels are ignored
  std::uint8_t GETPIXEL(int x, int y) const;                   // 0 off the screen
  const std::vector<std::uint8_t>& framebuffer() const { return fb_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // --- text (transparent background, top left corner at x, y; colour's low 8 bits)
  void OUTTEXT(const Font& font, int x, int y, std::string_view text, int colour);
  // The single-line editor: field from (x, y) to (x + width, y + font height). Enter stores the
  // edited text and returns true; Esc leaves `text` as it was and returns false.
  bool EDITTEXT(const Font& font, int x, int y, int width, int text_colour, int field_colour,
                std::string& text, int max_length);

  // --- mouse
  void INITMOUSE();
  void MOUSEON();
  void MOUSEOFF();
  void SETMOUSEAREA(int x1, int y1, int x2, int y2);
  void SETMOUSEPOSITION(int x, int y);
  void WAITBUTTONRELEASED();
  void WAITBUTTONPRESSED();
  void MOUSECOORDS(std::int32_t& x, std::int32_t& y) const;
  // Waits until a key is waiting (true; it stays in the buffer) or a button goes down (false).
  bool WAITKEYORBUTTON();
  // Forgets the keys typed so far. A wait for a press ends with it, so that keys typed while
  // nothing read keys never reach a later field or command.
  void drop_keys() { keys_.clear(); }

  // --- keyboard
  bool KEYPRESSED();       // never blocks; asks the window system only when that is due
  std::uint8_t READKEY();  // blocks

  // --- idling
  // Throws QuitRequest (or DisplayLost) when one is waiting; asks the window system at most
  // every ~2 ms, so a long computation can call it often.
  void check_quit();
  // When no key is waiting: presents when due, then waits at most `max_ms` for one event and
  // files it. A key or a press ends the wait at once.
  void idle(int max_ms);
  // Called after every poll of the window system with `waiting` false, and with `waiting` true
  // before the kit blocks in a wait of unknown length.
  void set_poll_hook(std::function<void(bool waiting)> hook) { poll_hook_ = std::move(hook); }
  // What to do when the display's connection breaks, before the process ends with the code the
  // words give back (Display::on_connection_lost).
  void set_connection_lost(std::function<int(const char* cause)> last_words) {
    display_.on_connection_lost(std::move(last_words));
  }

  // --- screen images
  std::unique_ptr<Image> CREATEIMAGE(int x1, int y1, int x2, int y2);
  void CAPTUREIMAGE(int x1, int y1, int x2, int y2, Image* image);
  // Writes a 24-bit BMP, atomically; false when the file cannot be written.
  bool SAVEIMAGEBMP(const std::string& name, const Image* image);
  void REMOVEIMAGE(std::unique_ptr<Image>& image);

  // Presents the framebuffer when due (at most ~60 times a second), or now when forced.
  void present(bool force = false);

 private:
  // A rectangle of the screen, both corners included, that drawing stays inside.
  struct Clip {
    int x1, y1, x2, y2;
  };
  Clip screen() const { return {0, 0, width_ - 1, height_ - 1}; }
  void fill(int x1, int y1, int x2, int y2, std::uint8_t colour, const Clip& clip);
  void draw_text(const Font& font, int x, int y, std::string_view text, std::uint8_t colour,
                 const Clip& clip);
  void place_pointer(int x, int y);  // clamped into the mouse area
  void take(const Event& e);  // files one event: keys into the buffer, the mouse into its state
  void pump();                // takes what the display has waiting, up to the first key
  Event next_blocking();      // one event, presenting first when it has to wait
  void after_poll(bool waiting) {
    if (poll_hook_) poll_hook_(waiting);
  }

  Display& display_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> fb_;
  std::deque<std::uint8_t> keys_;
  int mouse_x_ = 0, mouse_y_ = 0;                              // pixels
  int area_x1_ = 0, area_y1_ = 0, area_x2_ = 0, area_y2_ = 0;  // pixels, both corners included
  bool button_down_ = false;
  bool pointer_visible_ = false;
  bool graphics_ = false;
  std::int64_t last_present_ns_ = 0;     // monotonic ns
  std::int64_t present_cost_ns_ = 0;     // ns, what the last present took
  std::int64_t last_quit_check_ns_ = 0;  // monotonic ns
  // What the window shows (no frame when that is not known), so that an unchanged picture is
  // not sent again.
  struct Shown {
    bool pointer_visible;
    int x, y;
    bool operator==(const Shown&) const = default;
  };
  Shown shown_state_{};
  std::vector<std::uint8_t> shown_frame_;
  std::function<void(bool)> poll_hook_;
};

}  // namespace kit
