// The window backend: one SDL2 window sized to the mode, scaled down (nearest neighbour,
// letterboxed) when the desktop is smaller. The renderer's logical size maps the mouse back to
// mode pixels. The system cursor is hidden over the window; the kit's pointer is drawn into the
// presented picture only, never into the framebuffer. SDL's own signal handlers are switched off,
// so Ctrl+C and SIGTERM reach the kit's quit flag, which a blocked wait looks at every slice.
// A window destroyed by another client becomes a Lost event (x11_watch.h).
//
// Sections: key description, the pointer's picture, the window's place, the backend, the
// factory.
#include "kit/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "kit/keymap.h"
#include "kit/kit.h"
#include "kit/quit_signal.h"
#include "kit/ticks.h"
#include "kit/x11_watch.h"
#include "rtl/keys.h"

namespace kit {
namespace {

constexpr std::int64_t kPollIntervalNs = 2'000'000;
constexpr int kWaitSliceMs = 50;

// --- key description ----------------------------------------------------------------------

KeyName key_name(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F10)
    return static_cast<KeyName>(static_cast<int>(KeyName::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_RETURN: return KeyName::Enter;
    case SDLK_KP_ENTER: return KeyName::KeypadEnter;
    case SDLK_ESCAPE: return KeyName::Escape;
    case SDLK_BACKSPACE: return KeyName::Backspace;
    case SDLK_TAB: return KeyName::Tab;
    case SDLK_INSERT: return KeyName::Insert;
    case SDLK_DELETE: return KeyName::Delete;
    case SDLK_HOME: return KeyName::Home;
    case SDLK_END: return KeyName::End;
    case SDLK_PAGEUP: return KeyName::PageUp;
    case SDLK_PAGEDOWN: return KeyName::PageDown;
    case SDLK_UP: return KeyName::Up;
    case SDLK_DOWN: return KeyName::Down;
    case SDLK_LEFT: return KeyName::Left;
    case SDLK_RIGHT: return KeyName::Right;
    case SDLK_KP_0: return KeyName::Keypad0;
    case SDLK_KP_1: return KeyName::Keypad1;
    case SDLK_KP_2: return KeyName::Keypad2;
    case SDLK_KP_3: return KeyName::Keypad3;
    case SDLK_KP_4: return KeyName::Keypad4;
    case SDLK_KP_5: return KeyName::Keypad5;
    case SDLK_KP_6: return KeyName::Keypad6;
    case SDLK_KP_7: return KeyName::Keypad7;
    case SDLK_KP_8: return KeyName::Keypad8;
    case SDLK_KP_9: return KeyName::Keypad9;
    case SDLK_KP_PERIOD: return KeyName::KeypadPeriod;
    default: return KeyName::Other;
  }
}

KeyPress describe(const SDL_Keysym& k) {
  KeyPress p;
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) {
    p.name = KeyName::Letter;
    p.letter = static_cast<char>('a' + (k.sym - SDLK_a));
  } else {
    p.name = key_name(k.sym);
  }
  p.ctrl = (k.mod & KMOD_CTRL) != 0;
  p.numlock = (k.mod & KMOD_NUM) != 0;
  p.alt = (k.mod & KMOD_ALT) != 0;
  p.super = (k.mod & KMOD_GUI) != 0;
  return p;
}

// --- the pointer's picture: 'X' black outline, '.' white inside ----------------------------

constexpr std::array<const char*, 16> kArrow = {
    "X",        "XX",       "X.X",       "X..X",       "X...X",      "X....X",
    "X.....X",  "X......X", "X.......X", "X........X", "X.....XXXX", "X..X..X",
    "X.X X..X", "XX  X..X", "X    X..X", "      XX",
};

void draw_pointer(void* pixels, int pitch, int width, int height, int px, int py) {
  for (int dy = 0; dy < static_cast<int>(kArrow.size()); ++dy) {
    const int y = py + dy;
    if (y < 0 || y >= height) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (int dx = 0; kArrow[dy][dx] != '\0'; ++dx) {
      const int x = px + dx;
      const char c = kArrow[dy][dx];
      if (x < 0 || x >= width || c == ' ') continue;
      row[x] = c == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
    }
  }
}

// --- the window's place ------------------------------------------------------------------

// Where the window goes when its size becomes w x h: its centre stays, and it moves only as far
// as it must to lie on the display that holds it.
SDL_Point resized_place(SDL_Window* window, int w, int h) {
  int x = 0, y = 0, old_w = 0, old_h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &old_w, &old_h);
  SDL_Point at{x + old_w / 2 - w / 2, y + old_h / 2 - h / 2};
  SDL_Rect desk;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desk) == 0) {
    at.x = std::clamp(at.x, desk.x, std::max(desk.x, desk.x + desk.w - w));
    at.y = std::clamp(at.y, desk.y, std::max(desk.y, desk.y + desk.h - h));
  }
  return at;
}

// --- the backend --------------------------------------------------------------------------

class SdlDisplay final : public Display {
 public:
  explicit SdlDisplay(std::string title) : title_(std::move(title)) {
    for (int i = 0; i < 256; ++i) {
      const Rgb c = Kit::palette(static_cast<std::uint8_t>(i));
      palette_[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
  ~SdlDisplay() override {
    close();
    SDL_Quit();
  }

  bool init() override {
    if (video_) return true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER"))
      return false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    watch_x_display();
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (video_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // the window's destroy notice
    return video_;
  }

  bool set_mode(int width, int height) override {
    if (!video_) return false;
    int window_w = width, window_h = height;
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(0, &desk) == 0 && (desk.w < width || desk.h < height)) {
      const double scale =
          std::min(static_cast<double>(desk.w) / width, static_cast<double>(desk.h) / height);
      window_w = std::max(1, static_cast<int>(width * scale));
      window_h = std::max(1, static_cast<int>(height * scale));
    }
    if (window_ == nullptr) {
      window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 window_w, window_h, SDL_WINDOW_SHOWN);
      if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (renderer_ == nullptr) {
        close_window();
        return false;
      }
      SDL_ShowCursor(SDL_DISABLE);
      SDL_StartTextInput();
      watch_x_window(window_);
    } else {
      // The menu sets its mode at every showing: a window the user has moved stays where it
      // is unless its size really changes, and then keeps its centre.
      int old_w = 0, old_h = 0;
      SDL_GetWindowSize(window_, &old_w, &old_h);
      if (old_w != window_w || old_h != window_h) {
        const SDL_Point at = resized_place(window_, window_w, window_h);
        SDL_SetWindowSize(window_, window_w, window_h);
        SDL_SetWindowPosition(window_, at.x, at.y);
      }
    }
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) return false;
    SDL_RenderSetLogicalSize(renderer_, width, height);
    width_ = width;
    height_ = height;
    return true;
  }

  bool present(std::span<const std::uint8_t> pixels, int width, int height, bool pointer_visible,
               int pointer_x, int pointer_y) override {
    if (texture_ == nullptr || width != width_ || height != height_ || lost_) return false;
    void* raw = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &raw, &pitch) != 0) return false;
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(raw) + y * pitch);
      const std::uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) row[x] = palette_[src[x]];
    }
    if (pointer_visible) draw_pointer(raw, pitch, width, height, pointer_x, pointer_y);
    SDL_UnlockTexture(texture_);
    return show();
  }

  bool poll(Event& e) override {
    if (pending_.empty() && video_) {
      SDL_Event ev;
      while (pending_.empty() && SDL_PollEvent(&ev)) translate(ev);
    }
    return pop(e);
  }

  // With no window nothing can ever arrive, so the only way out is a quit request.
  Event wait() override {
    Event e;
    while (!pop(e)) {
      if (quit_signalled() || window_ == nullptr) return Event{Event::Type::Close};
      SDL_Event ev;
      if (SDL_WaitEventTimeout(&ev, kWaitSliceMs)) translate(ev);
    }
    return e;
  }

  bool wait_for(Event& e, int timeout_ms) override {
    if (pop(e)) return true;
    SDL_Event ev;
    if (video_ && SDL_WaitEventTimeout(&ev, timeout_ms)) translate(ev);
    return pop(e);
  }

  bool end_pending(Event& e) override {
    if (video_) {
      SDL_PumpEvents();
      SDL_Event ev;
      while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) push(Event::Type::Close);
      SDL_FilterEvents(keep_unless_destroyed, this);
    }
    for (const Event& p : pending_) {
      if (p.type == Event::Type::Close || p.type == Event::Type::Lost) {
        e = p;
        return true;
      }
    }
    return false;
  }

  void on_connection_lost(std::function<int(const char*)> last_words) override {
    set_connection_lost_words(std::move(last_words));
  }

  void warp_pointer(int x, int y) override {
    if (renderer_ == nullptr) return;
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }

  void close() override {
    close_window();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_ = false;
  }

  bool poll_due() override { return pacer_.due(); }

 private:
  void close_window() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    watch_x_window(nullptr);  // the errors its own destruction causes report no loss
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    width_ = height_ = 0;
    pending_.clear();
    buttons_ = 0;
  }

  // False when the texture could not be drawn into the window.
  bool show() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const bool copied = SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
    SDL_RenderPresent(renderer_);
    return copied;
  }

  bool pop(Event& e) {
    if (window_gone()) lose();
    if (pending_.empty()) return false;
    e = pending_.front();
    pending_.pop_front();
    return true;
  }

  void push(Event::Type type, std::uint8_t code = 0, int x = 0, int y = 0) {
    pending_.push_back({type, code, x, y});
  }

  // The window's end comes before anything still waiting: nothing can be shown or asked after it.
  void lose() {
    lost_ = true;
    pending_.push_front({Event::Type::Lost});
  }

  // Takes a destroy notice out of the queue (as a Lost event) and leaves everything else.
  static int keep_unless_destroyed(void* self, SDL_Event* ev) {
    if (!destroys_our_window(*ev)) return 1;
    static_cast<SdlDisplay*>(self)->lose();
    return 0;
  }

  // A button event reports "a button is down" when the first goes down and "none is down"
  // when the last comes up, as the old mouse waits saw it.
  void translate(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT: push(Event::Type::Close); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED && texture_ != nullptr) show();
        break;
      case SDL_KEYDOWN: {
        last_key_ = describe(ev.key.keysym);
        const KeyCodes k = map_key(last_key_);
        for (int i = 0; i < k.count; ++i) push(Event::Type::Key, k.code[i]);
        break;
      }
      case SDL_TEXTINPUT:  // comes after the key press that typed it
        for (char c : rtl::utf8_to_cp437(ev.text.text))
          if (keeps_text(last_key_, c)) push(Event::Type::Key, static_cast<std::uint8_t>(c));
        break;
      case SDL_SYSWMEVENT:
        if (destroys_our_window(ev)) lose();
        break;
      case SDL_MOUSEMOTION: push(Event::Type::PointerMove, 0, ev.motion.x, ev.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        push(Event::Type::PointerMove, 0, ev.button.x, ev.button.y);
        if (buttons_ == 0) push(Event::Type::ButtonDown);
        buttons_ |= SDL_BUTTON(ev.button.button);
        break;
      case SDL_MOUSEBUTTONUP:
        push(Event::Type::PointerMove, 0, ev.button.x, ev.button.y);
        buttons_ &= ~SDL_BUTTON(ev.button.button);
        if (buttons_ == 0) push(Event::Type::ButtonUp);
        break;
      default: break;
    }
  }

  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;                // mode pixels
  std::array<std::uint32_t, 256> palette_{};  // ARGB of each index
  std::deque<Event> pending_;
  std::uint32_t buttons_ = 0;  // SDL button mask of the buttons held
  KeyPress last_key_;          // the modifiers of the text input that follows it
  bool lost_ = false;          // the window is gone: nothing is shown any more
  PollPacer pacer_{kPollIntervalNs};
  bool video_ = false;
};

}  // namespace

// --- the factory --------------------------------------------------------------------------

std::unique_ptr<Display> make_sdl_display(const std::string& title) {
  return std::make_unique<SdlDisplay>(title);
}

}  // namespace kit
