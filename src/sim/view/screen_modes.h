// The four screen modes that RESOLUTION numbers, shared by the resolution menu and the graphics
// start.
#pragma once
#include <array>
#include <cstdint>

#include "sim/run/records.h"

namespace sim::SIM_NS {

struct ScreenMode {
  const char* label;           // the resolution menu's item
  std::int16_t width, height;  // pixels
};

// Indexed by RESOLUTION - 1.
inline constexpr std::array<ScreenMode, 4> kScreenModes{{
    {"800x600", 800, 600},
    {"1024x768", 1024, 768},
    {"1280x1024", 1280, 1024},
    {"1600x1200", 1600, 1200},
}};

// SCREENW, SCREENH and XOFFSET = (SCREENW - 800) div 2 of mode `resolution` (1 to 4): the panel
// is laid out for 800 pixels and centred.
inline void set_screen_size(OPTIONSREC& o, std::int16_t resolution) {
  const ScreenMode& m = kScreenModes[static_cast<std::size_t>(resolution - 1)];
  o.SCREENW = m.width;
  o.SCREENH = m.height;
  o.XOFFSET = static_cast<std::int16_t>((o.SCREENW - 800) / 2);
}

}  // namespace sim::SIM_NS
