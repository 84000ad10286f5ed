// Text cells on the simulation screen, as both programs' panels and message lines draw them,
// and the panel's cadence, clock and information body.
#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "sim/run/state.h"
#include "sim/screens/colours.h"
#include "sim/screens/message_line.h"

namespace sim::SIM_NS {

inline constexpr int kPanelCellW = 110, kPanelCellH = 20;      // pixels, both corners included
inline constexpr std::array<int, 3> kPanelRowY = {5, 30, 55};  // pixels

// A box from (x1, y1) to (x2, y2), both corners included and shifted by XOFFSET, then its text
// in black from the box's corner: a long text runs on to the right until the next box covers it.
void draw_cell(State& st, int x1, int y1, int x2, int y2, int colour, const std::string& text);

// A real in a panel cell: number text of width 12.
std::string cell_number(real v);

// The time of day as hh:mm:ss, each at least two digits.
std::string clock_text(const State& st);
// Decimal text of w with a "0" in front when it has one digit: 7 → "07", 100 → "100".
std::string LEADINGZERO(std::uint16_t w);

// The panel's cadence: true when it fires (every SHOWCYCLE passes, and on every pass while the
// run is stopped), which restarts the counter at 1; otherwise the counter goes on by one.
bool panel_fires(State& st);

// The body the panel shows; an INFOOBJ outside the table is held to its nearest entry, so the
// panel never reads past the table.
const BODY& info_body(const State& st);

// The panel's three rows of cells, row after row and each from left to right, a column's cells
// from its x in `column_x`; then the message line's two cells.
template <std::size_t N>
void draw_panel(State& st, const std::array<int, N>& column_x,
                const std::array<std::array<std::string, N>, 3>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < N; ++c)
      draw_cell(st, column_x[c], kPanelRowY[r], column_x[c] + kPanelCellW,
                kPanelRowY[r] + kPanelCellH, kCellColour, rows[r][c]);
  draw_message_cell(st);
  draw_input_cell(st);
}

}  // namespace sim::SIM_NS
