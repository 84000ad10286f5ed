// The energy sums, the two energy checks and the time check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/run/checks.h"
#include "sim/run/physics.h"
#include "sim/run/step_parts.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using testing_support::SimWorld;

constexpr const char* energy_stop = "maximum energy-deviation is reached";
constexpr const char* act_stop = "maximum actEnergy-deviation is reached";
constexpr const char* time_stop = "time-check-stop is reached";

void expect_close(real value, real expected) { EXPECT_NEAR(value / expected, 1, 1e-15L) << value; }

// Two bodies of 1e10 kg, at rest, 1 m apart on the x axis, dt 1 s.
struct TwoBodies : SimWorld {
  TwoBodies() {
    st.OPTIONS.NUMOBJ = 2;
    st.OPTIONS.DTMODE = 1;
    st.OBJECTS[1].MASS = st.OBJECTS[2].MASS = 1e10L;
    st.OBJECTS[2].X = 1;
    st.TEMP.DT = 1;
    st.TEMP.ENERGY0 = st.TEMP.ENERGYPREV = SAYENERGY(st);
  }
};

// One body of 2 kg at 1 m/s: energy and act energy are both exactly 1 J. With a reference
// energy of 2 J, WDEV is exactly 0.5; with a previous energy of 0.75 J, WACTDEV is exactly 0.25.
struct OneJoule : SimWorld {
  OneJoule() {
    graphics();
    st.OPTIONS.NUMOBJ = 1;
    st.OPTIONS.DTMODE = 1;
    st.OPTIONS.BGCOLOR = 9;
    st.OBJECTS[1].MASS = 2;
    st.OBJECTS[1].VY = 1;
    st.TEMP.DT = 1;
    st.TEMP.ENERGY0 = 2;
    st.TEMP.ENERGYPREV = 0.75L;
  }
};

TEST(Energy, TwoBodiesAtRestHaveOnlyTheirPairPotential) {
  TwoBodies w;
  expect_close(SAYENERGY(w.st), -G * 1e20L);
  expect_close(SAYACTENERGY(w.st), G * 1e20L);
}

TEST(Energy, KineticTermsCountEveryAxis) {
  SimWorld w;
  w.st.OPTIONS.NUMOBJ = 2;
  w.st.OBJECTS[1].MASS = 4;
  w.st.OBJECTS[1].VX = 1;
  w.st.OBJECTS[1].VY = 2;
  w.st.OBJECTS[1].VZ = 3;                    // not part of the plane
  w.st.OBJECTS[2].X = 1;                     // massless partner: no potential
  const real expected = DIM == 3 ? 28 : 10;  // ½·4·(1 + 4 + 9) or ½·4·(1 + 4)
  EXPECT_EQ(SAYENERGY(w.st), expected);
  EXPECT_EQ(SAYACTENERGY(w.st), expected);
}

TEST(EnergyCheck, OneStepOfTwoBodiesPassesAHundredPercent) {
  TwoBodies w;
  w.graphics();
  w.st.OPTIONS.WLIMIT = 1;
  w.st.OPTIONS.WCHECK = 1;
  w.st.OPTIONS.WACTLIMIT = 0.01L;  // passed as well, but switched off
  integrate(w.st);
  // After the step: distance 1 − G·1e10, each speed G·1e10.
  const real d = 1 - G * 1e10L, v = G * 1e10L;
  const real kinetic = 1e10L * v * v, potential = G * 1e20L / d;
  const real e0 = -G * 1e20L, e = kinetic - potential;
  expect_close(w.st.TEMP.ENERGY, e);
  expect_close(w.st.TEMP.ACTENERGY, kinetic + potential);
  expect_close(w.st.TEMP.WDEV, (e - e0) / e0);
  expect_close(w.st.TEMP.WACTDEV, -(e - e0) / (kinetic + potential));
  EXPECT_NEAR(w.st.TEMP.WDEV, 1.34L, 0.005L);
  EXPECT_NEAR(w.st.TEMP.WACTDEV, 0.36L, 0.005L);
  EXPECT_TRUE(w.st.OPTIONS.STOPPED);
  EXPECT_EQ(w.st.TEMP.MESSAGE, energy_stop);
  EXPECT_EQ(w.st.TEMP.ENERGYPREV, w.st.TEMP.ENERGY);
  // The step that stopped still completed.
  EXPECT_EQ(w.st.TEMP.STEPNO, 1);
  EXPECT_EQ(w.st.TEMP.TIME, 1);
}

TEST(EnergyCheck, ALimitStopsOnlyWhenPassedAndSwitchedOn) {
  struct Case {
    real wlimit, wactlimit;
    bool wcheck, wactcheck;
    const char* message;  // empty: the run goes on
  } cases[] = {
      {0.5L, 0.25L, true, true, ""},  // equal to both limits
      {0.4L, 1, true, true, energy_stop},  {1, 0.2L, true, true, act_stop},
      {0.4L, 0.2L, true, true, act_stop},  // both: the act-energy message stays
      {0.4L, 0.2L, false, false, ""},      // passed while off
      {0.4L, 0.2L, false, true, act_stop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.wlimit << " " << c.wactlimit << " " << c.wcheck << c.wactcheck);
    OneJoule w;
    OPTIONSREC& o = w.st.OPTIONS;
    o.WLIMIT = c.wlimit;
    o.WACTLIMIT = c.wactlimit;
    o.WCHECK = c.wcheck;
    o.WACTCHECK = c.wactcheck;
    w.kit.PUTPIXEL(w.kit.GETMAXX(), w.kit.GETMAXY(), 200);
    CHECKENERGY(w.st);
    EXPECT_EQ(w.st.TEMP.WDEV, 0.5L);
    EXPECT_EQ(w.st.TEMP.WACTDEV, 0.25L);
    EXPECT_EQ(w.st.TEMP.ENERGYPREV, 1);
    const bool stops = *c.message != '\0';
    EXPECT_EQ(bool(o.STOPPED), stops);
    EXPECT_EQ(w.st.TEMP.MESSAGE, c.message);
    // A stop clears the whole screen, its last pixel included.
    EXPECT_EQ(w.kit.GETPIXEL(w.kit.GETMAXX(), w.kit.GETMAXY()), stops ? 9 : 200);
  }
}

TEST(EnergyCheck, ActDeviationAccumulatesOverSteps) {
  OneJoule w;
  CHECKENERGY(w.st);  // 0.25
  CHECKENERGY(w.st);  // + |(1 − 1) / 1|
  EXPECT_EQ(w.st.TEMP.WACTDEV, 0.25L);
  w.st.TEMP.ENERGYPREV = 1.5L;
  CHECKENERGY(w.st);  // + 0.5
  EXPECT_EQ(w.st.TEMP.WACTDEV, 0.75L);
}

// A reference energy of 0 and an act energy of 0 give deviations without a value; the run is
// not stopped by a NaN and goes on.
TEST(EnergyCheck, ZeroReferenceEnergiesGiveNoValueAndNoCrash) {
  OneJoule w;
  w.st.OBJECTS[1].MASS = 0;
  w.st.TEMP.ENERGY0 = 0;
  w.st.TEMP.ENERGYPREV = 0;
  w.st.OPTIONS.WCHECK = w.st.OPTIONS.WACTCHECK = 1;
  CHECKENERGY(w.st);
  EXPECT_TRUE(std::isnan(w.st.TEMP.WDEV));
  EXPECT_TRUE(std::isnan(w.st.TEMP.WACTDEV));
  EXPECT_FALSE(w.st.OPTIONS.STOPPED);
}

TEST(TimeCheck, StopsFromTheStopTimeOnWhenSwitchedOn) {
  struct Case {
    real time, tstop;
    bool tcheck, stops;
  } cases[] = {
      {1, 1, true, true},
      {2, 1, true, true},
      {0.5L, 1, true, false},
      {2, 1, false, false},
  };
  for (const Case& c : cases) {
    SimWorld w;
    w.st.TEMP.TIME = c.time;
    w.st.TEMP.TSTOP = c.tstop;
    w.st.OPTIONS.TCHECK = c.tcheck;
    CHECKT(w.st);
    EXPECT_EQ(bool(w.st.OPTIONS.STOPPED), c.stops) << c.time << " " << c.tstop << " " << c.tcheck;
    EXPECT_EQ(w.st.TEMP.MESSAGE, c.stops ? time_stop : "");
  }
}

// In one step the time check comes after the energy checks, so its message is the one left.
TEST(TimeCheck, OutranksBothEnergyMessagesInOneStep) {
  OneJoule w;
  OPTIONSREC& o = w.st.OPTIONS;
  o.WCHECK = o.WACTCHECK = o.TCHECK = 1;
  o.WLIMIT = 0.1L;
  o.WACTLIMIT = 0.1L;
  w.st.TEMP.TSTOP = 1;  // the step takes TIME from 0 to 1
  integrate(w.st);
  EXPECT_TRUE(o.STOPPED);
  EXPECT_EQ(w.st.TEMP.MESSAGE, time_stop);
}

}  // namespace
