// The gravity step and the time-step rules.
// Index: distances and extremes; the pair acceleration and the force pass; moves and the body
// pass; time-step rules and cadences; the integration step.
#include "sim/run/physics.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/run/checks.h"
#include "sim/run/step_parts.h"

namespace sim::SIM_NS {

// --- distances and extremes -----------------------------------------------------------------

real SAYR(State& st, std::int16_t i, std::int16_t j) {
  return distance(st.OBJECTS[i], st.OBJECTS[j]);
}

real SAYMINR(State& st) {
  const int n = body_count(st);
  real m = SAYR(st, 1, 2);
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const real r = SAYR(st, i, j);
      if (r < m) m = r;
    }
  return m;
}

real SAYMAXA(State& st) {
  const int n = body_count(st);
  const real r12 = SAYR(st, 1, 2);
  real m = (G * st.OBJECTS[2].MASS) / (r12 * r12);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const real r = SAYR(st, i, j);
      const real a = (G * st.OBJECTS[i].MASS) / (r * r);
      if (a > m) m = a;
    }
  return m;
}

// --- the pair acceleration and the force pass -----------------------------------------------

void GFS(State& st, std::int32_t i, std::int32_t j, real& ax, real& ay, real& az) {
  const BODY& bi = st.OBJECTS[i];
  const BODY& bj = st.OBJECTS[j];
  const real r = distance(bi, bj);
  const real f = (G * bj.MASS) / (r * r);
  const real dx = bj.X - bi.X, dy = bj.Y - bi.Y, dz = bj.Z - bi.Z;
  if (f > st.TEMP.AMAX) st.TEMP.AMAX = f;
  if (r < st.TEMP.RMIN) st.TEMP.RMIN = r;
  ax = ax + (dx / r) * f;
  ay = ay + (dy / r) * f;
  if constexpr (DIM == 3) az = az + (dz / r) * f;
}

namespace {
// A pair whose distance is 0, infinite or NaN, by the ordered route both ways.
[[gnu::noinline]] void ordered_pair(State& st, int i, int j, real& ax, real& ay, real& az,
                                    real& amax, real& rmin) {
  st.TEMP.AMAX = amax;
  st.TEMP.RMIN = rmin;
  GFS(st, i, j, ax, ay, az);
  BODY& bj = st.OBJECTS[j];
  GFS(st, j, i, bj.AX, bj.AY, bj.AZ);
  amax = st.TEMP.AMAX;
  rmin = st.TEMP.RMIN;
}
}  // namespace

// Each unordered pair once, yet bit for bit the ordered-pair pass: the distance is symmetric,
// the direction of (j, i) is the exact negation of that of (i, j), and rows are taken in order,
// so body k still receives the contributions of 1, 2, ..., N (k left out) in that order: those of
// the bodies before it while their rows run, then those after it in its own row. RMIN and AMAX
// end the same because the strict comparisons keep the extreme value whatever the order. Where
// the distance is 0, infinite or NaN the negation could differ in a zero's or a NaN's sign, so
// such a pair takes the ordered route both ways.
void force_pass(State& st) {
  TEMPREC& t = st.TEMP;
  t.AMAX = 0;
  t.RMIN = SAYR(st, 1, 2);
  const int n = body_count(st);
  constexpr real inf = std::numeric_limits<real>::infinity();
  real amax = t.AMAX, rmin = t.RMIN;
  for (int i = 1; i <= n; ++i) {
    BODY& bi = st.OBJECTS[i];
    const real gmi = G * bi.MASS;
    const real xi = bi.X, yi = bi.Y, zi = bi.Z;
    real ax = bi.AX, ay = bi.AY, az = bi.AZ;
    for (int j = i + 1; j <= n; ++j) {
      BODY& bj = st.OBJECTS[j];
      // d = position j − position i; its squares are those of SAYR's differences.
      const real dx = bj.X - xi, dy = bj.Y - yi, dz = DIM == 3 ? bj.Z - zi : 0;
      const real r =
          DIM == 3 ? std::sqrt((dz * dz + dy * dy) + dx * dx) : std::sqrt(dy * dy + dx * dx);
      if (!(r > 0 && r < inf)) {
        ordered_pair(st, i, j, ax, ay, az, amax, rmin);
        continue;
      }
      const real rr = r * r;
      const real fi = (G * bj.MASS) / rr;
      const real fj = gmi / rr;
      if (fi > amax) amax = fi;
      if (fj > amax) amax = fj;
      if (r < rmin) rmin = r;
      const real ux = dx / r, uy = dy / r;
      ax = ax + ux * fi;
      ay = ay + uy * fi;
      bj.AX = bj.AX + (-ux) * fj;
      bj.AY = bj.AY + (-uy) * fj;
      if constexpr (DIM == 3) {
        const real uz = dz / r;
        az = az + uz * fi;
        bj.AZ = bj.AZ + (-uz) * fj;
      }
    }
    bi.AX = ax;
    bi.AY = ay;
    bi.AZ = az;
  }
  t.AMAX = amax;
  t.RMIN = rmin;
}

// --- moves and the body pass ----------------------------------------------------------------

void MOVE(State& st, real dx, real dy, real dz) {
  BODY& b = st.OBJECTS[st.TEMP.LOOPI];
  b.X = b.X + dx;
  b.Y = b.Y + dy;
  if constexpr (DIM == 3) b.Z = b.Z + dz;
}

void SPEED(State& st, real ax, real ay, real az) {
  BODY& b = st.OBJECTS[st.TEMP.LOOPI];
  const real dt = st.TEMP.DT;
  b.VX = b.VX + dt * ax;
  b.VY = b.VY + dt * ay;
  if constexpr (DIM == 3) b.VZ = b.VZ + dt * az;
}

void body_pass(State& st) {
  const int n = body_count(st);
  const real dt = st.TEMP.DT;
  for (int i = 1; i <= n; ++i) {
    st.TEMP.LOOPI = static_cast<std::int16_t>(i);
    BODY& b = st.OBJECTS[i];
    MOVE(st, b.VX * dt, b.VY * dt, b.VZ * dt);
    MOVE(st, (0.5L * b.AX) * (dt * dt), (0.5L * b.AY) * (dt * dt), (0.5L * b.AZ) * (dt * dt));
    SPEED(st, b.AX, b.AY, b.AZ);
    b.AX = 0;
    b.AY = 0;
    b.AZ = 0;
  }
}

// --- time-step rules and cadences -----------------------------------------------------------

std::int32_t cadence_steps(real per_second, real dt) {
  const std::int32_t steps = rtl::ROUND(1 / (per_second * dt));
  return steps == 0 ? 1 : steps;
}

std::int32_t rescale_counter(std::int32_t counter, std::int32_t new_count, std::int32_t old_count) {
  return rtl::ROUND(counter * (static_cast<real>(new_count) / static_cast<real>(old_count)));
}

void restart_log_cadence(State& st) {
  st.OPTIONS.LOGSTEPS = cadence_steps(st.OPTIONS.LOGSPERSEC, st.TEMP.DT);
  st.TEMP.LOGCOUNT = 1;
}

namespace {
void refit_cadence(std::int32_t& steps, std::int32_t& counter, real per_second, real dt) {
  const std::int32_t old = steps;
  steps = cadence_steps(per_second, dt);
  counter = rescale_counter(counter, steps, old);
}
}  // namespace

void refit_cadences(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  refit_cadence(o.PIXELSTEPS, t.PIXELCOUNT, o.PIXELSPERSEC, t.DT);
  refit_cadence(o.LOGSTEPS, t.LOGCOUNT, o.LOGSPERSEC, t.DT);
}

void MAKET(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  switch (o.DTMODE) {
    case 2: t.DT = t.RMIN * o.TPROR; break;
    case 3: t.DT = (t.RMIN * t.RMIN) * o.TPROR2; break;
    case 4: t.DT = o.TMULTIA / t.AMAX; break;
    default: return;
  }
  refit_cadences(st);
}

// --- the integration step -------------------------------------------------------------------

void integrate(State& st) {
  TEMPREC& t = st.TEMP;
  force_pass(st);
  body_pass(st);
  CHECKENERGY(st);
  t.STEPNO = static_cast<std::int64_t>(static_cast<std::uint64_t>(t.STEPNO) + 1);
  t.TIME = t.TIME + t.DT;
  CHECKT(st);
  MAKET(st);
}

void STEP(State& st) {
  SCREEN(st);
  LOGFILE(st);
  integrate(st);
}

}  // namespace sim::SIM_NS
