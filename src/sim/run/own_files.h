// The files a program keeps for itself: its two fonts, read at every start, and the settings,
// scenario and cache files of its exit. A log must never be made over one of them.
#pragma once
#include <string>

#include "sim/run/dim.h"

namespace sim::SIM_NS {

inline constexpr const char* kMenuFontFile = "fontsvga.fnt";
inline constexpr const char* kTitleFontFile = "font6.fnt";

// True when `name` reaches one of them in the working directory (see rtl::same_file).
bool is_own_file(const std::string& name);

}  // namespace sim::SIM_NS
