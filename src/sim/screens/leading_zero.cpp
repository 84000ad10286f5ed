// Two-digit clock fields for the panel and the log header.
#include "rtl/number_text.h"
#include "sim/screens/panel_cells.h"

namespace sim::SIM_NS {

std::string LEADINGZERO(std::uint16_t w) {
  std::string text = rtl::int_text(w);
  if (text.size() == 1) text.insert(text.begin(), '0');
  return text;
}

}  // namespace sim::SIM_NS
