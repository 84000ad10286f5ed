// The optimised step against the plain ordered-pair step, bit for bit.
#include <gtest/gtest.h>

#include <limits>

#include "reference_step.h"
#include "sim/run/builtin_scenarios.h"
#include "sim/run/checks.h"
#include "sim/run/physics.h"
#include "sim/run/step_parts.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using reference::same_bits;
using testing_support::SimWorld;

// Two worlds holding the same system: `fast` runs the real step, `slow` the reference.
struct Twins {
  SimWorld a, b;
  State& fast = a.st;
  State& slow = b.st;

  void copy_bodies() {
    slow.OPTIONS = fast.OPTIONS;
    for (int i = 0; i <= MAXOBJ; ++i) slow.OBJECTS[i] = fast.OBJECTS[i];
    slow.TEMP.DT = fast.TEMP.DT;
    slow.TEMP.ENERGY0 = fast.TEMP.ENERGY0;
    slow.TEMP.ENERGYPREV = fast.TEMP.ENERGYPREV;
  }
  void step_both() {
    integrate(fast);
    reference::step(slow);
  }
  // The force pass alone: every accumulator and the extremes. Leaves the accumulators cleared.
  ::testing::AssertionResult same_forces() {
    force_pass(fast);
    reference::forces(slow);
    for (int i = 1; i <= fast.OPTIONS.NUMOBJ; ++i) {
      BODY& f = fast.OBJECTS[i];
      BODY& s = slow.OBJECTS[i];
      if (!same_bits(f.AX, s.AX) || !same_bits(f.AY, s.AY) || !same_bits(f.AZ, s.AZ))
        return ::testing::AssertionFailure() << "acceleration of body " << i << " differs";
      f.AX = f.AY = f.AZ = s.AX = s.AY = s.AZ = 0;
    }
    if (!same_bits(fast.TEMP.RMIN, slow.TEMP.RMIN) || !same_bits(fast.TEMP.AMAX, slow.TEMP.AMAX))
      return ::testing::AssertionFailure() << "RMIN/AMAX differ";
    return ::testing::AssertionSuccess();
  }
  // Every body's position and velocity, and the step's extremes and energies.
  ::testing::AssertionResult identical() const {
    const auto bits = [](real x, real y) { return same_bits(x, y); };
    for (int i = 1; i <= fast.OPTIONS.NUMOBJ; ++i) {
      const BODY& f = fast.OBJECTS[i];
      const BODY& s = slow.OBJECTS[i];
      if (!bits(f.X, s.X) || !bits(f.Y, s.Y) || !bits(f.Z, s.Z) || !bits(f.VX, s.VX) ||
          !bits(f.VY, s.VY) || !bits(f.VZ, s.VZ))
        return ::testing::AssertionFailure() << "body " << i << " differs";
    }
    const TEMPREC& f = fast.TEMP;
    const TEMPREC& s = slow.TEMP;
    if (!bits(f.RMIN, s.RMIN) || !bits(f.AMAX, s.AMAX))
      return ::testing::AssertionFailure() << "RMIN/AMAX differ";
    if (!bits(f.ENERGY, s.ENERGY) || !bits(f.ACTENERGY, s.ACTENERGY) || !bits(f.WDEV, s.WDEV) ||
        !bits(f.WACTDEV, s.WACTDEV))
      return ::testing::AssertionFailure() << "energies differ";
    if (!bits(f.TIME, s.TIME) || f.STEPNO != s.STEPNO)
      return ::testing::AssertionFailure() << "time differs";
    return ::testing::AssertionSuccess();
  }
};

TEST(StepExactness, RandomSystemOfThreeHundredBodiesMatchesOrderedPairsEveryStep) {
  Twins t;
  reference::random_system(t.fast, 300, 20240607, 36000);
  t.copy_bodies();
  for (int k = 1; k <= 60; ++k) {
    ASSERT_TRUE(t.same_forces()) << "in step " << k;
    t.step_both();
    ASSERT_TRUE(t.identical()) << "after step " << k;
  }
}

TEST(StepExactness, BuiltinScenarioTenThousandStepsMatchesOrderedPairs) {
  Twins t;
  install_builtin_scenario(t.fast);
  t.fast.OPTIONS.DTMODE = 1;
  // The solar system at one hour; the three planar bodies, a few hundred metres apart, at 1 s.
  t.fast.TEMP.DT = DIM == 3 ? 3600 : 1;
  t.fast.TEMP.ENERGY0 = t.fast.TEMP.ENERGYPREV = SAYENERGY(t.fast);
  t.copy_bodies();
  for (int k = 1; k <= 10000; ++k) t.step_both();
  EXPECT_TRUE(t.identical());
  EXPECT_EQ(t.fast.TEMP.STEPNO, 10000);
}

// Two bodies at one place divide by zero: the run goes on with infinities and NaN, exactly as
// the ordered pairs give them, and the bodies away from the pair stay finite for this step.
TEST(StepExactness, BodiesAtOnePlaceGiveTheOrderedPairsNaNAndTheStepGoesOn) {
  Twins t;
  reference::random_system(t.fast, 5, 7, 60);
  t.fast.OBJECTS[4].X = t.fast.OBJECTS[2].X;
  t.fast.OBJECTS[4].Y = t.fast.OBJECTS[2].Y;
  t.fast.OBJECTS[4].Z = t.fast.OBJECTS[2].Z;
  t.copy_bodies();
  t.step_both();
  EXPECT_TRUE(t.identical());
  EXPECT_TRUE(std::isnan(t.fast.OBJECTS[2].X));
  EXPECT_TRUE(std::isfinite(t.fast.OBJECTS[1].X));
  EXPECT_EQ(t.fast.TEMP.RMIN, 0);
  EXPECT_EQ(t.fast.TEMP.AMAX, std::numeric_limits<real>::infinity());
}

}  // namespace
