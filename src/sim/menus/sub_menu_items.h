// What the sub-menu screens share: the panel top, the band geometry, the "zurück" label, the
// label of a switch and the menu of a table's rows.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "sim/menus/menu_kit.h"
#include "sim/run/dim.h"

namespace sim::SIM_NS {

inline constexpr int kSubmenuTop = 170;  // pixels; every sub-menu but "Extras"
inline constexpr const char* kBackLabel =
    "zur\x81"
    "ck";

// Top line of item k's band (1-based), where its value item's editor opens.
constexpr int band_top(int k, int top = kSubmenuTop) { return top + 40 * (k - 1); }

inline std::string switch_label(boolean flag, std::string_view on, std::string_view off) {
  return std::string(flag ? on : off);
}

// One item per row of `rows`, labelled by its `label`, then "zurück"; MENUSCREEN's choice.
template <class Row, std::size_t N>
int row_menu(State& st, std::string_view title, int title_x, const std::array<Row, N>& rows,
             const char* Row::*label) {
  std::array<MenuItem, N + 1> items;
  for (std::size_t i = 0; i < N; ++i) items[i].label = rows[i].*label;
  items.back().label = kBackLabel;
  return MENUSCREEN(st, title, title_x, kSubmenuTop, items);
}

}  // namespace sim::SIM_NS
