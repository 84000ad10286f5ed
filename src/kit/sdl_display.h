// A real window through SDL2, scaled down to fit the desktop, with the kit's own pointer.
#pragma once
#include <memory>
#include <string>

#include "kit/display.h"

namespace kit {

// The one backend that includes SDL; the programs and the end-to-end tests link it.
std::unique_ptr<Display> make_sdl_display(const std::string& title);

}  // namespace kit
