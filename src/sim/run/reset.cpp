// The common reset of a run.
#include <cstdint>

#include "sim/run/body_motion.h"
#include "sim/run/bounds.h"
#include "sim/run/checks.h"
#include "sim/run/physics.h"
#include "sim/run/trail_ring.h"

namespace sim::SIM_NS {

namespace {

// Start-state fields are absolute while the working fields belong to the working frame, so this
// plain copy holds only because reset_view then makes the two frames coincide.
void take_working_state(State& st) {
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    st.TEMP.LOOPI = static_cast<std::int16_t>(i);
    BODY& b = st.OBJECTS[i];
    set_working_state(b, b.VX0, b.VY0, b.VZ0, b.X0, b.Y0, b.Z0);
  }
}

// The working frame becomes the absolute frame; the status line is emptied with it.
void reset_view(State& st) {
  TEMPREC& t = st.TEMP;
  if constexpr (DIM == 3) {
    t.VIEWANGLES = {0, 0, 0};
    t.VIEWPOS = POINT3{0, 0, 0};
    st.OPTIONS.REFPOINTS = {POINT3{0, 0, 0}, POINT3{1, 0, 0}, POINT3{0, 1, 0}};
    t.VIEWPOINTS = st.OPTIONS.REFPOINTS;
    t.MESSAGE.clear();
    t.INPUTTEXT.clear();
  } else {
    t.VIEWORIGIN = POINT2{0, 0};
    t.MESSAGE.clear();
    t.INPUTTEXT.clear();
    t.VIEWANGLE = 0;
  }
}

// The time step of the start state by the rule in force; any other rule keeps DT.
void start_dt(State& st) {
  const OPTIONSREC& o = st.OPTIONS;
  real& dt = st.TEMP.DT;
  switch (o.DTMODE) {
    case 1: dt = o.DTCONST; break;
    // The distance comes from the bodies' positions, so INIT must have restored them before this
    // runs.
    case 2: dt = o.TPROR * SAYMINR(st); break;
    case 3: {
      const real r = SAYMINR(st);
      dt = o.TPROR2 * (r * r);
      break;
    }
    case 4: dt = o.TMULTIA / SAYMAXA(st); break;
    default: break;
  }
}

}  // namespace

void INIT(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  take_working_state(st);
  o.QUIT = 0;
  o.STARTED = 0;
  o.TCHECK = 0;
  reset_view(st);
  t.PIXELCOUNT = 1;
  start_dt(st);
  // Under rules 2 to 4 the stored constant takes over the computed step; both cadences below also
  // need DT to be final.
  o.DTCONST = t.DT;
  // At 0.01 entries per second and a DT of 10 s this gives Round(1 / 0.1) = 10 steps.
  o.LOGSTEPS = cadence_steps(o.LOGSPERSEC, t.DT);
  t.LOGCOUNT = o.LOGSTEPS;
  o.PIXELSTEPS = cadence_steps(o.PIXELSPERSEC, t.DT);
  o.STOPPED = 1;
  t.WDEV = 0;
  t.WACTDEV = 0;
  t.TIME = 0;
  t.STEPNO = 1;
  o.INFOOBJ = 1;
  // A whole number of snapshots fits: 7 bodies give 100000 − 5 = 99995 entries.
  o.CACHESIZE = cache_size(o.NUMOBJ);
  // A kept trail stays in the ring, but CACHEPOS still returns to 1, so new snapshots overwrite it
  // from the first entry.
  if (DIM == 2 || !o.KEEPCACHE) INITCACHE(st);
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    st.OBJECTS[i].AX = 0;
    st.OBJECTS[i].AY = 0;
    st.OBJECTS[i].AZ = 0;
  }
  t.CACHEPOS = 1;
  t.ENERGY0 = SAYENERGY(st);
  t.ENERGYPREV = t.ENERGY0;
  t.SHOWCOUNT = 0;
}

}  // namespace sim::SIM_NS
