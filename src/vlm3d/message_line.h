// The message line below the panel, shared by the panel and the keys' prompts: a message cell
// (x 10..333) and an input cell (x 467..790), both from y 80 to 100, shifted by XOFFSET.
#pragma once
#include "sim/state.h"

namespace sim::SIM_NS {

inline constexpr int kLineY = 80;                           // top of both cells, pixels
inline constexpr int kMessageX1 = 10, kMessageX2 = 333;     // pixels, before XOFFSET
inline constexpr int kInputX1 = 467, kInputX2 = 790;        // pixels, before XOFFSET
inline constexpr int kMessageColour = 20, kInputColour = 240;
inline constexpr int kInputMaxLength = 30;                  // characters

// The message cell's box, then MESSAGE in black.
void draw_message_cell(State& st);

}  // namespace sim::SIM_NS
