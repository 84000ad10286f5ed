// The program state: the records and the run-time objects, owned by main (or a test) and
// reached by reference. Nothing else is global. Bodies and cache entries are 1-based, as the
// routines count them; index 0 is never used.
#pragma once
#include <optional>
#include <vector>

#include "kit/font.h"
#include "kit/kit.h"
#include "rtl/clock.h"
#include "rtl/files.h"
#include "sim/run/records.h"

namespace sim::SIM_NS {

// The scenario as a scenario editor found it when it opened.
struct ScenarioCopy {
  std::vector<BODY> bodies;  // [1..MAXOBJ]
  std::int16_t numobj = 0;
};

struct State {
  State(kit::Kit& k, rtl::Clock& c) : kit(k), clock(c), OBJECTS(MAXOBJ + 1), CACHE(CACHEMAX + 1) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  kit::Kit& kit;
  rtl::Clock& clock;

  OPTIONSREC OPTIONS;
  TEMPREC TEMP;
  std::vector<BODY> OBJECTS;  // [1..MAXOBJ]
  std::vector<POINT> CACHE;   // [1..CACHEMAX]

  kit::Font MENUFONT;     // fontsvga.fnt
  kit::Font TITLEFONT;    // font6.fnt
  rtl::TextFile LOGTEXT;  // open from one INITLOG to the next, closed when none could be made

  std::optional<ScenarioCopy> editor_start;  // set while a scenario editor is open
};

}  // namespace sim::SIM_NS
