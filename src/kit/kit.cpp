// Modes, the palette, clipped drawing and presenting. Text is in kit_text.cpp, the mouse and the
// keyboard in kit_input.cpp, screen images in kit_image.cpp.
#include "kit/kit.h"

#include <algorithm>
#include <utility>

#include "kit/quit_signal.h"
#include "kit/ticks.h"

namespace kit {
namespace {

struct Mode {
  int width, height;
};
constexpr Mode kModes[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};

// Presenting more often than the screen refreshes would only cost time.
constexpr std::int64_t kPresentIntervalNs = 1'000'000'000 / 60;

std::uint8_t low_byte(int colour) { return static_cast<std::uint8_t>(colour & 0xFF); }

}  // namespace

Kit::Kit(Display& display) : display_(display) {}

Kit::~Kit() {
  if (graphics_) display_.close();
}

bool Kit::INITGRAPHIX(int, int) {
  graphics_ = display_.init();
  if (graphics_) install_quit_handlers();
  return graphics_;
}

bool Kit::SETMODEGRAPHIX(int width, int height, int colours) {
  const bool known = std::any_of(std::begin(kModes), std::end(kModes), [&](const Mode& m) {
    return m.width == width && m.height == height;
  });
  if (!graphics_ || !known || colours != 256 || !display_.set_mode(width, height)) return false;
  width_ = width;
  height_ = height;
  fb_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  shown_frame_.clear();  // the new mode's window shows nothing yet
  area_x1_ = 0;
  area_y1_ = 0;
  area_x2_ = GETMAXX();
  area_y2_ = GETMAXY();
  place_pointer(mouse_x_, mouse_y_);
  present(true);
  return true;
}

void Kit::CLOSEGRAPHIX() {
  if (graphics_) display_.close();
  graphics_ = false;
  width_ = height_ = 0;
  fb_.clear();
  shown_frame_.clear();
}

Rgb Kit::palette(std::uint8_t index) {
  const int r3 = index >> 5, g3 = (index >> 2) & 7, b2 = index & 3;
  return {static_cast<std::uint8_t>(r3 * 255 / 7), static_cast<std::uint8_t>(g3 * 255 / 7),
          static_cast<std::uint8_t>(b2 * 255 / 3)};
}

void Kit::fill(int x1, int y1, int x2, int y2, std::uint8_t colour, const Clip& clip) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, clip.x1);
  y1 = std::max(y1, clip.y1);
  x2 = std::min(x2, clip.x2);
  y2 = std::min(y2, clip.y2);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    auto row = fb_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + x1, row + x2 + 1, colour);
  }
}

void Kit::BAR(int x1, int y1, int x2, int y2, int colour) {
  fill(x1, y1, x2, y2, low_byte(colour), screen());
}

void Kit::RECTANGLE(int x1, int y1, int x2, int y2, int colour) {
  const std::uint8_t c = low_byte(colour);
  fill(x1, y1, x2, y1, c, screen());
  fill(x1, y2, x2, y2, c, screen());
  fill(x1, y1, x1, y2, c, screen());
  fill(x2, y1, x2, y2, c, screen());
}

void Kit::PUTPIXEL(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  fb_[static_cast<std::size_t>(y) * width_ + x] = low_byte(colour);
}

std::uint8_t Kit::GETPIXEL(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return fb_[static_cast<std::size_t>(y) * width_ + x];
}

void Kit::present(bool force) {
  if (!graphics_ || width_ == 0) return;
  const std::int64_t now = monotonic_ns();
  // A slow window system (large modes, software rendering) gets fewer frames, so that showing
  // the picture never takes more than about a tenth of a running simulation's time.
  const std::int64_t interval = std::max(kPresentIntervalNs, 9 * present_cost_ns_);
  if (!force && now - last_present_ns_ < interval) return;
  // A frame found unchanged counts as shown: comparing it again on every call would cost about
  // what sending it does.
  last_present_ns_ = now;
  // A stopped run redraws the same panel a hundred times a second; showing it again would cost
  // a window system that renders in software a good part of a core. A hidden pointer is not in
  // the picture, so where it is changes nothing.
  const Shown shown = pointer_visible_ ? Shown{true, mouse_x_, mouse_y_} : Shown{};
  if (shown == shown_state_ && fb_ == shown_frame_) return;
  if (!display_.present(fb_, width_, height_, pointer_visible_, mouse_x_, mouse_y_)) {
    shown_frame_.clear();  // what the window shows is not known: the next present sends it
    return;
  }
  shown_state_ = shown;
  shown_frame_ = fb_;
  last_present_ns_ = monotonic_ns();
  present_cost_ns_ = last_present_ns_ - now;
}

}  // namespace kit
