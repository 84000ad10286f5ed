// The program's own files by their fixed names, and whether a name reaches one of them.
#include "sim/run/own_files.h"

#include <algorithm>
#include <array>

#include "rtl/same_file.h"
#include "sim/run/record_files.h"

namespace sim::SIM_NS {

bool is_own_file(const std::string& name) {
  const std::array<const char*, 5> own = {kMenuFontFile, kTitleFontFile, settings_file_name(),
                                          scenario_file_name(), cache_file_name()};
  return std::ranges::any_of(own, [&](const char* file) { return rtl::same_file(name, file); });
}

}  // namespace sim::SIM_NS
