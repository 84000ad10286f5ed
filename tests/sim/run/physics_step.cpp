// The gravity step, the time-step rules and the cadences, against values worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "sim/run/physics.h"
#include "sim/run/step_parts.h"
#include "sim/run/trail_ring.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using testing_support::SimWorld;

constexpr real inf = std::numeric_limits<real>::infinity();
constexpr real nan = std::numeric_limits<real>::quiet_NaN();
constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

real& coord(BODY& b, int axis) { return axis == 0 ? b.X : axis == 1 ? b.Y : b.Z; }
real& vel(BODY& b, int axis) { return axis == 0 ? b.VX : axis == 1 ? b.VY : b.VZ; }

// Two bodies of `mass` at rest, 1 m apart along `axis`, dt 1 s, constant dt, checks off.
struct TwoBodies : SimWorld {
  explicit TwoBodies(int axis = 0, real mass = 1e10L) {
    st.OPTIONS.NUMOBJ = 2;
    st.OPTIONS.DTMODE = 1;
    st.OBJECTS[1].MASS = st.OBJECTS[2].MASS = mass;
    coord(st.OBJECTS[2], axis) = 1;
    st.TEMP.DT = 1;
  }
};

TEST(Step, TwoBodiesFallTowardEachOtherAlongEveryAxis) {
  const real a = G * 1e10L;  // each pulls the other with G·m / (1 m)²
  for (int axis = 0; axis < DIM; ++axis) {
    SCOPED_TRACE(axis);
    TwoBodies w(axis);
    integrate(w.st);
    BODY& b1 = w.st.OBJECTS[1];
    BODY& b2 = w.st.OBJECTS[2];
    EXPECT_EQ(coord(b1, axis), G * 5e9L);
    EXPECT_EQ(coord(b2, axis), 1 - G * 5e9L);
    EXPECT_EQ(vel(b1, axis), a);
    EXPECT_EQ(vel(b2, axis), -a);
    for (int other = 0; other < DIM; ++other) {
      if (other == axis) continue;
      EXPECT_EQ(coord(b1, other), 0);
      EXPECT_EQ(vel(b2, other), 0);
    }
    EXPECT_EQ(b1.AX, 0);
    EXPECT_EQ(b2.AY, 0);
    EXPECT_EQ(w.st.TEMP.RMIN, 1);
    EXPECT_EQ(w.st.TEMP.AMAX, a);
    EXPECT_EQ(w.st.TEMP.TIME, 1);
    EXPECT_EQ(w.st.TEMP.STEPNO, 1);
  }
}

// The plot and the log come first, so both show the state at the start of the step.
TEST(Step, PlotsAndLogsBeforeTheBodiesMove) {
  TwoBodies w;
  w.graphics();
  OPTIONSREC& o = w.st.OPTIONS;
  o.CACHESIZE = cache_size(2);
  o.PIXELSTEPS = 1;
  o.LOGSTEPS = 5;
  w.st.TEMP.PIXELCOUNT = 1;
  w.st.TEMP.LOGCOUNT = 1;
  w.st.TEMP.CACHEPOS = 1;
  STEP(w.st);
  EXPECT_EQ(w.st.CACHE[2].X, 1);
  EXPECT_EQ(w.st.TEMP.CACHEPOS, 3);
  EXPECT_EQ(w.st.TEMP.LOGCOUNT, 2);  // the log counted this step
  EXPECT_EQ(w.st.OBJECTS[2].X, 1 - G * 5e9L);
}

TEST(Step, NegativeDtRunsTimeBackwards) {
  TwoBodies w;
  w.st.TEMP.DT = -1;
  integrate(w.st);
  EXPECT_EQ(w.st.TEMP.TIME, -1);
  EXPECT_EQ(w.st.OBJECTS[1].X, G * 5e9L);  // ½·a·dt² does not change sign
  EXPECT_EQ(w.st.OBJECTS[1].VX, -G * 1e10L);
}

TEST(Step, NextDtFollowsTheRuleInForce) {
  struct Case {
    std::int16_t mode;
    real tpror, tpror2, tmultia, dt;
  } cases[] = {
      {2, 0.5L, 0, 0, 0.5L},      {3, 0, 2, 0, 2},
      {4, 0, 0, G * 2e10L, 2},    {1, 0.5L, 2, G * 2e10L, 1},
      {7, 0.5L, 2, G * 2e10L, 1}, {0, 0.5L, 2, G * 2e10L, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TwoBodies w;
    OPTIONSREC& o = w.st.OPTIONS;
    o.TPROR = c.tpror;
    o.TPROR2 = c.tpror2;
    o.TMULTIA = c.tmultia;
    o.PIXELSTEPS = o.LOGSTEPS = 3;
    w.st.TEMP.PIXELCOUNT = w.st.TEMP.LOGCOUNT = 2;
    integrate(w.st);  // leaves RMIN 1 and AMAX G·1e10
    o.DTMODE = c.mode;
    MAKET(w.st);
    EXPECT_EQ(w.st.TEMP.DT, c.dt);
    if (c.mode < 2 || c.mode > 4) {  // the cadences only count on
      EXPECT_EQ(o.PIXELSTEPS, 3);
      EXPECT_EQ(w.st.TEMP.LOGCOUNT, 2);
    }
  }
}

TEST(Step, AdaptiveDtRefitsBothCadencesAndKeepsTheCountersInProportion) {
  TwoBodies w;
  integrate(w.st);
  OPTIONSREC& o = w.st.OPTIONS;
  TEMPREC& t = w.st.TEMP;
  o.DTMODE = 2;
  o.TPROR = 0.5L;         // next dt 0.5 s
  o.PIXELSPERSEC = 0.4L;  // 1 / (0.4 · 0.5) = 5 steps
  o.LOGSPERSEC = 0.1L;    // 1 / (0.1 · 0.5) = 20 steps
  ASSERT_EQ(1 / (0.4L * 0.5L), 5);
  ASSERT_EQ(1 / (0.1L * 0.5L), 20);
  o.PIXELSTEPS = 10;
  t.PIXELCOUNT = 5;
  o.LOGSTEPS = 10;
  t.LOGCOUNT = 7;
  MAKET(w.st);
  EXPECT_EQ(o.PIXELSTEPS, 5);
  EXPECT_EQ(t.PIXELCOUNT, 2);  // Round(5 · 0.5) = Round(2.5)
  EXPECT_EQ(o.LOGSTEPS, 20);
  EXPECT_EQ(t.LOGCOUNT, 14);
}

// With no acceleration (a single body, or no mass) rule 4 has no dt: it becomes infinite, the
// cadences fall to every step, and the run goes on.
TEST(Step, RuleFourWithoutAccelerationGivesInfiniteDtAndCadencesOfOne) {
  TwoBodies w(0, 0);
  w.st.OPTIONS.DTMODE = 4;
  w.st.OPTIONS.TMULTIA = 1;
  w.st.OPTIONS.PIXELSPERSEC = w.st.OPTIONS.LOGSPERSEC = 1;
  w.st.OPTIONS.PIXELSTEPS = w.st.OPTIONS.LOGSTEPS = 4;
  w.st.TEMP.PIXELCOUNT = w.st.TEMP.LOGCOUNT = 4;
  integrate(w.st);
  EXPECT_EQ(w.st.TEMP.AMAX, 0);
  EXPECT_EQ(w.st.TEMP.DT, inf);
  EXPECT_EQ(w.st.OPTIONS.PIXELSTEPS, 1);
  EXPECT_EQ(w.st.TEMP.LOGCOUNT, 1);
  integrate(w.st);
  EXPECT_EQ(w.st.TEMP.TIME, inf);
}

TEST(Step, MassesOfZeroOrBelowLeaveAmaxAtZeroButNotTheSearch) {
  for (real mass : {0.0L, -1e10L}) {
    TwoBodies w(0, mass);
    force_pass(w.st);
    EXPECT_EQ(w.st.TEMP.AMAX, 0);
    EXPECT_EQ(SAYMAXA(w.st), G * mass);
  }
}

TEST(Step, SearchesFindTheClosestPairAndTheStrongestPull) {
  SimWorld w;
  State& st = w.st;
  st.OPTIONS.NUMOBJ = 3;
  // 1 at 0, 2 at 10, 3 at 13 on the y axis: closest pair (2, 3) at 3 m; the strongest pull is
  // that of the heavy body 3 on body 2.
  st.OBJECTS[2].Y = 10;
  st.OBJECTS[3].Y = 13;
  st.OBJECTS[1].MASS = 1;
  st.OBJECTS[2].MASS = 1;
  st.OBJECTS[3].MASS = 9e10L;
  EXPECT_EQ(SAYR(st, 3, 1), 13);
  EXPECT_EQ(SAYMINR(st), 3);
  EXPECT_EQ(SAYMAXA(st), (G * 9e10L) / 9);
}

TEST(Step, OneBodyMovesFreelyAndSeedsFromTheUnusedSecondEntry) {
  SimWorld w;
  State& st = w.st;
  st.OPTIONS.NUMOBJ = 1;
  st.OBJECTS[1].MASS = 5;
  st.OBJECTS[1].VX = 2;
  st.OBJECTS[2].X = 3;  // left over from an earlier scenario
  st.TEMP.DT = 0.5L;
  integrate(st);
  EXPECT_EQ(st.OBJECTS[1].X, 1);
  EXPECT_EQ(st.OBJECTS[1].VX, 2);
  EXPECT_EQ(st.TEMP.RMIN, 3);  // measured at the step's start
  EXPECT_EQ(st.TEMP.AMAX, 0);
  EXPECT_EQ(st.OBJECTS[2].X, 3);
}

// A count from a file or an editor that lies outside the table visits only the table.
TEST(Step, BodyCountsOutsideTheTableStayInsideIt) {
  SimWorld w;
  State& st = w.st;
  for (int i = 1; i <= MAXOBJ; ++i) {
    st.OBJECTS[i].X = i;
    st.OBJECTS[i].MASS = 1;
  }
  st.TEMP.DT = 1;
  for (std::int16_t n : {std::int16_t{-3}, std::int16_t{0}, std::int16_t{1200}}) {
    SCOPED_TRACE(n);
    st.OPTIONS.NUMOBJ = n;
    EXPECT_EQ(SAYMINR(st), 1);
    EXPECT_EQ(SAYMAXA(st), G);
    integrate(st);
  }
  EXPECT_GT(st.OBJECTS[MAXOBJ].VX, -1);
  EXPECT_LT(st.OBJECTS[MAXOBJ].VX, 0);  // pulled toward the others
}

TEST(Cadence, StepCountsRoundTiesToEvenAndZeroBecomesOne) {
  ASSERT_EQ(1 / (1 * 0.4L), 2.5L);
  ASSERT_EQ(1 / (2 * (1 / 7.0L)), 3.5L);
  struct Case {
    real rate, dt;
    std::int32_t steps;
  } cases[] = {
      {1, 0.25L, 4},
      {1, 0.4L, 2},          // 2.5
      {2, 1 / 7.0L, 4},      // 3.5
      {1, 10, 1},            // 0.1
      {1, 2, 1},             // 0.5
      {-1, 2, 1},            // −0.5
      {-1, 0.5L, -2},        // negative counts stand
      {-1, 0.4L, -2},        // −2.5
      {1, 0, int_max},       // no value: saturated
      {0, -1, int_min},      // 1 / −0
      {1, 1e-12L, int_max},  // beyond 32 bits
      {nan, 1, 1},           // NaN rounds to 0, which becomes 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(cadence_steps(c.rate, c.dt), c.steps) << c.rate << " " << c.dt;
}

TEST(Cadence, CountersKeepTheirShareOfTheInterval) {
  struct Case {
    std::int32_t counter, fresh, old, expected;
  } cases[] = {
      {5, 5, 10, 2},  // Round(2.5)
      {7, 20, 10, 14},  {3, 3, 3, 3},
      {5, -10, 10, -5}, {3, 3, 0, int_max},  // an old count of 0 saturates
      {0, 3, 0, 0},                          // 0 · ∞ is NaN, which rounds to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(rescale_counter(c.counter, c.fresh, c.old), c.expected)
        << c.counter << " " << c.fresh << " " << c.old;
}

}  // namespace
