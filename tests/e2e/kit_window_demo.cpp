// Opens the real window through the kit, draws a known picture and reads keys until "q",
// printing each code it reads. Exit codes: 0 after "q"; 3 no display; 4 no mode; 5 no key
// within a minute; 7 a quit request (window closed, SIGINT or SIGTERM).
#include <chrono>
#include <cstdio>
#include <thread>

#include "kit/kit.h"
#include "kit/sdl_display.h"

namespace {

void draw_picture(kit::Kit& kit, const kit::Font& font) {
  kit.BAR(0, 0, kit.GETMAXX(), kit.GETMAXY(), kit::Kit::RGBCOLOR(0, 0, 255));
  kit.BAR(100, 100, 299, 199, kit::Kit::RGBCOLOR(255, 0, 0));
  kit.BAR(500, 100, 699, 199, kit::Kit::RGBCOLOR(0, 255, 0));
  kit.RECTANGLE(50, 50, 749, 549, kit::Kit::RGBCOLOR(255, 255, 255));
  kit.OUTTEXT(font, 100, 300, "\xDB\xDB\xDB Gr\x81\xFD", kit::Kit::RGBCOLOR(255, 255, 0));
}

int run() {
  auto display = kit::make_sdl_display("kit window demo");
  kit::Kit kit(*display);
  if (!kit.INITGRAPHIX(255, 2)) return 3;
  if (!kit.SETMODEGRAPHIX(800, 600, 256)) return 4;
  kit::Font font;
  font.LOADFONT(VLM_RUN_DIR "/fontsvga.fnt");
  draw_picture(kit, font);
  kit.INITMOUSE();
  kit.MOUSEOFF();

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    while (!kit.KEYPRESSED()) {
      if (std::chrono::steady_clock::now() > deadline) return 5;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::uint8_t code = kit.READKEY();
    std::printf("%d\n", code);
    std::fflush(stdout);
    if (code == 'q') break;
  }
  kit.CLOSEGRAPHIX();
  return 0;
}

}  // namespace

int main() {
  try {
    return run();
  } catch (const kit::QuitRequest&) {
    return 7;
  }
}
