// What the sub-menu screens share: the panel top, the band geometry, the "zurück" label and the
// label of a switch.
#pragma once
#include <string>
#include <string_view>

#include "sim/dim.h"

namespace sim::SIM_NS {

inline constexpr int SUBMENU_TOP = 170;  // pixels; every sub-menu but "Extras"
inline constexpr const char* BACK_LABEL =
    "zur\x81"
    "ck";

// Top line of item k's band (1-based), where its value item's editor opens.
constexpr int band_top(int k, int top = SUBMENU_TOP) { return top + 40 * (k - 1); }

inline std::string switch_label(boolean flag, std::string_view on, std::string_view off) {
  return std::string(flag ? on : off);
}

}  // namespace sim::SIM_NS
