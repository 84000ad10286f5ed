// The common reset of a run.
#include <gtest/gtest.h>

#include "sim/run/physics.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using testing_support::SimWorld;

// Two bodies of 1e10 kg whose start state lies 1 m apart on the x axis while their working
// state is elsewhere, with every field INIT resets holding something else.
struct Reset : SimWorld {
  Reset() {
    OPTIONSREC& o = st.OPTIONS;
    TEMPREC& t = st.TEMP;
    o.NUMOBJ = 2;
    for (int i = 1; i <= 2; ++i) {
      BODY& b = st.OBJECTS[i];
      b.MASS = 1e10L;
      b.X = 50;
      b.VY = 7;
      b.VZ = 8;
      b.Z = 9;
      b.AX = b.AY = b.AZ = 3;
    }
    st.OBJECTS[2].X0 = 1;
    st.OBJECTS[1].VY0 = 0.5L;
    o.DTMODE = 1;
    o.DTCONST = 0.25L;
    o.LOGSPERSEC = 2;       // 1 / (2 · 0.25) = 2 steps
    o.PIXELSPERSEC = 0.5L;  // 1 / (0.5 · 0.25) = 8 steps
    o.QUIT = o.STARTED = o.TCHECK = 1;
    o.STOPPED = 0;
    o.INFOOBJ = 2;
    o.RESOLUTION = 9;
    o.SCREENW = 123;
    t.TIME = 5;
    t.STEPNO = 9;
    t.WDEV = 3;
    t.WACTDEV = 4;
    t.MESSAGE = "stop";
    t.INPUTTEXT = "12";
    t.VIEWANGLES = {1, 2, 3};
    t.VIEWPOS = POINT3{4, 5, 6};
    t.VIEWPOINTS[1] = POINT3{7, 7, 7};
    t.VIEWORIGIN = POINT2{1, 2};
    t.VIEWANGLE = 3;
    t.SHOWCOUNT = 7;
    t.CACHEPOS = 50;
    t.PIXELCOUNT = 3;
    t.TSTOP = 8;
    t.RMIN = 3;
    t.AMAX = 4;
    t.LASTKEY = 'k';
  }
};

TEST(Init, ResetsTheRunToItsStartState) {
  Reset w;
  INIT(w.st);
  const OPTIONSREC& o = w.st.OPTIONS;
  const TEMPREC& t = w.st.TEMP;
  const BODY& b1 = w.st.OBJECTS[1];
  const BODY& b2 = w.st.OBJECTS[2];
  EXPECT_EQ(b1.X, 0);
  EXPECT_EQ(b2.X, 1);
  EXPECT_EQ(b1.VY, 0.5L);
  EXPECT_EQ(b2.VY, 0);
  EXPECT_EQ(b1.AX, 0);
  EXPECT_EQ(b2.AY, 0);
  if constexpr (DIM == 3) {
    EXPECT_EQ(b1.Z, 0);
    EXPECT_EQ(b2.VZ, 0);
    EXPECT_EQ(b2.AZ, 0);
  }
  EXPECT_FALSE(o.QUIT);
  EXPECT_FALSE(o.STARTED);
  EXPECT_FALSE(o.TCHECK);
  EXPECT_TRUE(o.STOPPED);
  EXPECT_EQ(t.DT, 0.25L);
  EXPECT_EQ(o.DTCONST, 0.25L);
  EXPECT_EQ(o.LOGSTEPS, 2);
  EXPECT_EQ(t.LOGCOUNT, 2);
  EXPECT_EQ(o.PIXELSTEPS, 8);
  EXPECT_EQ(t.PIXELCOUNT, 1);
  EXPECT_EQ(t.WDEV, 0);
  EXPECT_EQ(t.WACTDEV, 0);
  EXPECT_EQ(t.TIME, 0);
  EXPECT_EQ(t.STEPNO, 1);
  EXPECT_EQ(o.INFOOBJ, 1);
  EXPECT_EQ(o.CACHESIZE, 100000);
  EXPECT_EQ(t.CACHEPOS, 1);
  EXPECT_EQ(t.SHOWCOUNT, 0);
  EXPECT_EQ(t.MESSAGE, "");
  EXPECT_EQ(t.INPUTTEXT, "");
  // ½·1e10·0.5² of body 1 minus the pair's G·1e20 / 1 m.
  EXPECT_NEAR(t.ENERGY0 / (1.25e9L - G * 1e20L), 1, 1e-15L);
  EXPECT_EQ(t.ENERGYPREV, t.ENERGY0);
  // The cache holds the start positions in turn.
  EXPECT_EQ(w.st.CACHE[1].X, 0);
  EXPECT_EQ(w.st.CACHE[2].X, 1);
  EXPECT_EQ(w.st.CACHE[100000].X, 1);
  if constexpr (DIM == 3) {
    EXPECT_EQ(t.VIEWANGLES[0], 0);
    EXPECT_EQ(t.VIEWANGLES[2], 0);
    EXPECT_EQ(t.VIEWPOS.Y, 0);
    EXPECT_EQ(o.REFPOINTS[1].X, 1);
    EXPECT_EQ(o.REFPOINTS[2].Y, 1);
    EXPECT_EQ(o.REFPOINTS[2].X, 0);
    EXPECT_EQ(t.VIEWPOINTS[1].X, 1);
    EXPECT_EQ(t.VIEWPOINTS[1].Y, 0);
    EXPECT_EQ(t.VIEWPOINTS[2].Y, 1);
  } else {
    EXPECT_EQ(t.VIEWORIGIN.X, 0);
    EXPECT_EQ(t.VIEWORIGIN.Y, 0);
    EXPECT_EQ(t.VIEWANGLE, 0);
  }
}

// The screen mode, the stop time, the step's extremes and the last key are not INIT's.
TEST(Init, LeavesAloneWhatIsNotTheRunsState) {
  Reset w;
  INIT(w.st);
  EXPECT_EQ(w.st.OPTIONS.RESOLUTION, 9);
  EXPECT_EQ(w.st.OPTIONS.SCREENW, 123);
  EXPECT_EQ(w.st.TEMP.TSTOP, 8);
  EXPECT_EQ(w.st.TEMP.RMIN, 3);
  EXPECT_EQ(w.st.TEMP.AMAX, 4);
  EXPECT_EQ(w.st.TEMP.LASTKEY, 'k');
}

TEST(Init, StartDtFollowsTheRuleAndIsKeptAsTheConstantDt) {
  struct Case {
    std::int16_t mode;
    real tpror, tpror2, tmultia, dt;
  } cases[] = {
      {2, 0.5L, 0, 0, 0.5L},           // 0.5 s/m · 1 m
      {3, 0, 2, 0, 2},                 // 2 s/m² · (1 m)²
      {4, 0, 0, G * 2e10L, 2},         // G·2e10 / (G·1e10 / 1 m²)
      {9, 0.5L, 2, G * 2e10L, 0.75L},  // no rule: the dt in force stays
      {0, 0.5L, 2, G * 2e10L, 0.75L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Reset w;
    OPTIONSREC& o = w.st.OPTIONS;
    o.DTMODE = c.mode;
    o.TPROR = c.tpror;
    o.TPROR2 = c.tpror2;
    o.TMULTIA = c.tmultia;
    w.st.TEMP.DT = 0.75L;
    INIT(w.st);
    EXPECT_EQ(w.st.TEMP.DT, c.dt);
    EXPECT_EQ(o.DTCONST, c.dt);
  }
}

TEST(Init, KeepCacheKeepsTheTrailsInThreeDimensionsOnly) {
  Reset w;
  w.st.OPTIONS.KEEPCACHE = 1;
  w.st.CACHE[2].X = 77;
  INIT(w.st);
  EXPECT_EQ(w.st.CACHE[2].X, DIM == 3 ? 77 : 1);
  EXPECT_EQ(w.st.TEMP.CACHEPOS, 1);
}

// Counts at which the reset would divide by zero: the run is reset all the same.
TEST(Init, DegenerateStartsResetWithoutCrashing) {
  for (std::int16_t n : {std::int16_t{1}, std::int16_t{0}}) {
    SCOPED_TRACE(n);
    Reset w;
    w.st.OPTIONS.NUMOBJ = n;
    w.st.OPTIONS.DTMODE = 2;
    w.st.OPTIONS.TPROR = 0;  // dt 0: both step counts without a value
    INIT(w.st);
    EXPECT_EQ(w.st.TEMP.DT, 0);
    EXPECT_EQ(w.st.OPTIONS.LOGSTEPS, 2147483647);
    EXPECT_EQ(w.st.OPTIONS.PIXELSTEPS, 2147483647);
    EXPECT_EQ(w.st.TEMP.STEPNO, 1);
  }
}

}  // namespace
