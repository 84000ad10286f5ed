// The computation options: the time-step rule and dt or the rule's factor. dt stays continuous:
// choosing a rule derives its factor from the dt in force, and editing dt or a factor sets dt at
// once and re-derives all three factors from it, so a later change of rule starts from the same dt.
// A derived quantity that comes out without a finite value (two bodies at one place, no
// acceleration, fewer than two bodies to measure) keeps its old value.
#include <array>
#include <cmath>
#include <limits>

#include "sim/menus/sub_menu_items.h"
#include "sim/menus/sub_menus.h"
#include "sim/run/bounds.h"
#include "sim/run/physics.h"

namespace sim::SIM_NS {

namespace {

struct Rule {
  const char* rule_label;   // M_DT's item, M_RECHEN's first band
  const char* value_label;  // M_RECHEN's third band with the special input on
  real OPTIONSREC::*value;  // what that band edits
};

// Indexed by DTMODE - 1.
constexpr std::array<Rule, 4> kRules{{
    {"dt=const", "dt [s]", &OPTIONSREC::DTCONST},
    {"dt proportional zu r", "TproR [s/m]", &OPTIONSREC::TPROR},
    {"dt proportional zu r\xFD", "TproR\xFD [s/m\xFD]", &OPTIONSREC::TPROR2},
    {"dt proportional zu (1/a)", "TmultiA [m/s]", &OPTIONSREC::TMULTIA},
}};

const Rule* rule_of(std::int16_t mode) {
  return mode >= 1 && mode <= static_cast<int>(kRules.size()) ? &kRules[mode - 1] : nullptr;
}

constexpr real kNoValue = std::numeric_limits<real>::quiet_NaN();

// Smallest pair distance and largest pair acceleration of the working state; no value when there is
// no pair to measure.
real smallest_distance(State& st) { return body_count(st) >= 2 ? SAYMINR(st) : kNoValue; }
real largest_acceleration(State& st) { return body_count(st) >= 2 ? SAYMAXA(st) : kNoValue; }

void keep_finite(real& target, real value) {
  if (std::isfinite(value)) target = value;
}
void divide_into(real& target, real numerator, real divisor) {
  if (divisor != 0) keep_finite(target, numerator / divisor);
}

// The factor of rule `mode` (2 to 4) that gives the dt in force.
void derive_factor(State& st, std::int16_t mode) {
  OPTIONSREC& o = st.OPTIONS;
  const real dt = st.TEMP.DT;
  if (mode == 2) divide_into(o.TPROR, dt, smallest_distance(st));
  if (mode == 3) {
    const real r = smallest_distance(st);
    divide_into(o.TPROR2, dt, r * r);
  }
  if (mode == 4) keep_finite(o.TMULTIA, largest_acceleration(st) * dt);
}

// DTCONST from the factor of rule `mode` just typed; rule 1 typed DTCONST itself.
void dt_from_factor(State& st, std::int16_t mode) {
  OPTIONSREC& o = st.OPTIONS;
  if (mode == 2) keep_finite(o.DTCONST, smallest_distance(st) * o.TPROR);
  if (mode == 3) {
    const real r = smallest_distance(st);
    keep_finite(o.DTCONST, (r * r) * o.TPROR2);
  }
  if (mode == 4) divide_into(o.DTCONST, o.TMULTIA, largest_acceleration(st));
}

// The third item: dt or, with the special input on, the rule's factor.
void edit_step(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  o.DTCONST = t.DT;
  const std::int16_t mode = o.SPECIALINPUT ? o.DTMODE : 1;
  if (const Rule* rule = rule_of(mode)) {
    EDITREAL(st, o.*rule->value, band_top(3));
    dt_from_factor(st, mode);
    t.DT = o.DTCONST;
  }
  for (std::int16_t m = 2; m <= 4; ++m) derive_factor(st, m);
  refit_cadences(st);
}

}  // namespace

Screen M_RECHEN(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  const Rule* rule = rule_of(o.DTMODE);
  const MenuItem items[] = {
      {rule ? rule->rule_label : ""},
      {switch_label(o.SPECIALINPUT, "Spezialeingabe ist an", "Spezialeingabe ist aus")},
      {!o.SPECIALINPUT ? kRules[0].value_label
       : rule          ? rule->value_label
                       : ""},
      {kBackLabel},
  };
  switch (MENUSCREEN(st, "Rechen-Optionen", 280, kSubmenuTop, items)) {
    case 1: return Screen::Dt;
    case 2: TOGGLE(o.SPECIALINPUT); break;
    case 3: edit_step(st); break;
    case 4: return Screen::Einst;
    default: return Screen::End;
  }
  return Screen::Rechen;
}

// Changes neither dt nor the step counts: the first step under the new rule computes the next dt
// from the factor derived here.
Screen M_DT(State& st) {
  const int choice = row_menu(st, "dt proportional zu ...", 270, kRules, &Rule::rule_label);
  if (choice == 0) return Screen::End;
  if (choice <= static_cast<int>(kRules.size())) {
    st.OPTIONS.DTMODE = static_cast<std::int16_t>(choice);
    derive_factor(st, st.OPTIONS.DTMODE);
  }
  return Screen::Rechen;
}

}  // namespace sim::SIM_NS
