// The fixed palette indices of the interface: the menus, dialogs, boxes, forms and full screens,
// the information panel and the message line. The background (BGCOLOR) and a body's COLOR are
// settings, not these.
#pragma once
#include "sim/run/dim.h"

namespace sim::SIM_NS {

inline constexpr int kScreenColour = 255;   // behind the menus, dialogs, forms, "Fehler" and info
inline constexpr int kInk = 0;              // labels, frames and text, typed text included
inline constexpr int kTitleInk = 2;         // titles and questions
inline constexpr int kDisabledInk = 187;    // the label of an item that cannot be chosen now
inline constexpr int kBandColour = 25;      // the menus' bands, the boxes and the buttons
inline constexpr int kFieldColour = 240;    // edit fields: the menus', the forms', the input cell
inline constexpr int kCellColour = 7;       // the information panel's cells
inline constexpr int kMessageColour = 20;   // the message line's message cell
inline constexpr int kTableBackColour = 0;  // behind the colour table's boxes

}  // namespace sim::SIM_NS
