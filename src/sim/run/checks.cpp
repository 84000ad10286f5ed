// Energy and time checks that stop a run.
#include "sim/run/checks.h"

#include <cmath>

#include "sim/run/bounds.h"
#include "sim/run/physics.h"
#include "sim/run/step_parts.h"
#include "sim/screens/whole_screen.h"

namespace sim::SIM_NS {

namespace {

struct Energies {
  real total = 0;  // J, potential terms counted negative
  real act = 0;    // J, potential terms counted positive
};

// Both sums in one pass: each takes every term in the order of its own sum, so each is bit for
// bit the sum taken alone; the pair's root and quotient are just not computed twice.
Energies energy_sums(const State& st) {
  const int n = body_count(st);
  real total = 0, act = 0;  // locals, not the result's fields: the loop keeps them in registers
  for (int i = 1; i <= n; ++i) {
    const BODY& bi = st.OBJECTS[i];
    real v2 = bi.VX * bi.VX + bi.VY * bi.VY;
    if constexpr (DIM == 3) v2 = v2 + bi.VZ * bi.VZ;
    const real kinetic = (0.5L * bi.MASS) * v2;
    total = kinetic + total;
    act = kinetic + act;
    const real gm = G * bi.MASS;
    for (int j = i + 1; j <= n; ++j) {
      const BODY& bj = st.OBJECTS[j];
      const real potential = (gm * bj.MASS) / distance(bi, bj);
      total = total - potential;
      act = act + potential;
    }
  }
  return Energies{total, act};
}

void energy_stop(State& st, const char* message) {
  st.OPTIONS.STOPPED = 1;
  redraw_screen(st);
  st.TEMP.MESSAGE = message;
}

}  // namespace

real SAYENERGY(State& st) { return energy_sums(st).total; }
real SAYACTENERGY(State& st) { return energy_sums(st).act; }

// A reference energy or act energy of 0 leaves a deviation of infinity or NaN: it is kept as it
// is and compares as the comparisons say (NaN never stops the run), and the run goes on.
void CHECKENERGY(State& st) {
  TEMPREC& t = st.TEMP;
  const OPTIONSREC& o = st.OPTIONS;
  const Energies e = energy_sums(st);
  t.ENERGY = e.total;
  t.ACTENERGY = e.act;
  t.WACTDEV = std::fabs((t.ENERGY - t.ENERGYPREV) / t.ACTENERGY) + t.WACTDEV;
  t.WDEV = std::fabs((t.ENERGY - t.ENERGY0) / t.ENERGY0);
  if (t.WDEV > o.WLIMIT && o.WCHECK) energy_stop(st, "maximum energy-deviation is reached");
  if (t.WACTDEV > o.WACTLIMIT && o.WACTCHECK)
    energy_stop(st, "maximum actEnergy-deviation is reached");
  t.ENERGYPREV = t.ENERGY;
}

void CHECKT(State& st) {
  if (st.TEMP.TIME >= st.TEMP.TSTOP && st.OPTIONS.TCHECK) {
    st.OPTIONS.STOPPED = 1;
    st.TEMP.MESSAGE = "time-check-stop is reached";
  }
}

}  // namespace sim::SIM_NS
