// placeholder until the SDL backend is written
#include "kit/sdl_display.h"
namespace kit {
std::unique_ptr<Display> make_sdl_display(const std::string&) { return nullptr; }
}
