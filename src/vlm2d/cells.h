// Text cells on the simulation screen, as the panel and the message line draw them. Nothing
// here depends on the dimension: both programs' panels can draw with it.
#pragma once
#include <string>

#include "sim/state.h"

namespace sim::SIM_NS {

inline constexpr int kCellColour = 7;  // palette index of the panel's cells

// A box from (x1, y1) to (x2, y2), both corners included and shifted by XOFFSET, then its text
// in black from the box's corner: a long text runs on to the right until the next box covers it.
void draw_cell(State& st, int x1, int y1, int x2, int y2, int colour, const std::string& text);

// The time of day as hh:mm:ss, each at least two digits.
std::string clock_text(const State& st);

// The panel's cadence: true when it fires (every SHOWCYCLE passes, and on every pass while the
// run is stopped), which restarts the counter at 1; otherwise the counter goes on by one.
bool panel_fires(State& st);

}  // namespace sim::SIM_NS
