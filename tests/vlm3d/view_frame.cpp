// The view frame: the turn and shift helpers, the angles recovered from the carried reference
// points, the way back to absolute coordinates, and the view move, turn and change.
#include <gtest/gtest.h>

#include <numbers>

#include "sim/program_interface.h"
#include "sim/view/view_frame.h"
#include "support/fixture.h"
#include "vlm3d/view_world.h"

using namespace sim::d3;

namespace {

// Checks that the view can be moved and turned and that the way back to absolute coordinates still
// holds. VIEWMOVE and VIEWTURN change the bodies, the trail and the three carried VIEWPOINTS
// together. MAKEANGLES recovers the angles from those points, and VIEWCHANGE brings both the
// angles and VIEWPOS up to date and redraws. RELATIVTOABSOLUT and TURNBACK come after that step,
// since a move or turn alone leaves the angles behind.
constexpr real kPi = std::numbers::pi_v<real>;
// Leaves room for the rounding of sine, cosine and arctangent. Checks that involve only
// whole-number shifts pass 0 instead.
constexpr real kTol = 1e-15L;

TEST(ViewHelpers, TurnUsesTheOldPairForBothNewValues) {
  real a = 1, b = 0;
  TURN(a, b, kPi / 2);  // (1, 0) → (0, 1)
  EXPECT_NEAR(a, 0, kTol);
  // With the new a, already 0, in a · sin + b · cos this would come out as 0 instead of 1.
  EXPECT_NEAR(b, 1, kTol);
  a = 3, b = 4;
  TURN(a, b, kPi);  // half a turn
  EXPECT_NEAR(a, -3, kTol);
  EXPECT_NEAR(b, -4, kTol);
}

TEST(ViewHelpers, MoveCenterSubtractsAndTanIsSineOverCosine) {
  real c = 5;
  MOVECENTER(c, 2);
  EXPECT_EQ(c, 3);
  MOVECENTER(c, -0.5L);
  EXPECT_EQ(c, 3.5L);
  EXPECT_EQ(TAN(0), 0);
  EXPECT_NEAR(TAN(kPi / 4), 1, kTol);
  EXPECT_NEAR(TAN(-kPi / 3), -1.7320508075688772935L, 1e-15L);
}

class Frame : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::perspective_800x600(w);
    // Not 0, so a cleared screen differs from one that was never painted.
    st.OPTIONS.BGCOLOR = 3;
    st.OPTIONS.NUMOBJ = 1;
    st.OPTIONS.CACHESIZE = 2;
    BODY& b = st.OBJECTS[1];
    b.X = 1, b.Y = 0, b.Z = 10;
    b.VX = 0, b.VY = 2, b.VZ = 0;
    b.COLOR = 224;
    st.CACHE[1] = POINT3{0, 0, 10};
    st.CACHE[2] = POINT3{0, 1, 20};
  }
  // Index 0 holds the y-z angle, 1 the x-z and 2 the x-y angle: the plane number of VIEWTURN less
  // one.
  void expect_angles(real yz, real xz, real xy, real tol = kTol) {
    EXPECT_NEAR(st.TEMP.VIEWANGLES[0], yz, tol);
    EXPECT_NEAR(st.TEMP.VIEWANGLES[1], xz, tol);
    EXPECT_NEAR(st.TEMP.VIEWANGLES[2], xy, tol);
  }
  static void expect_point(const POINT3& p, real x, real y, real z, real tol = kTol) {
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
    EXPECT_NEAR(p.Z, z, tol);
  }

  testing_support::SimWorld w;
  State& st = w.st;
};

TEST_F(Frame, TheResetFrameHasZeroAnglesAndMapsPointsToThemselves) {
  // Wrong on purpose, so the zeros below must come from MAKEANGLES.
  st.TEMP.VIEWANGLES = {0.3L, 0.2L, 0.1L};
  MAKEANGLES(st);
  EXPECT_EQ(st.TEMP.VIEWANGLES[0], 0);
  EXPECT_EQ(st.TEMP.VIEWANGLES[1], 0);
  EXPECT_EQ(st.TEMP.VIEWANGLES[2], 0);
  real X, Y, Z;
  RELATIVTOABSOLUT(st, 3, -4, 5e11L, X, Y, Z);
  EXPECT_EQ(X, 3);
  EXPECT_EQ(Y, -4);
  EXPECT_EQ(Z, 5e11L);
}

TEST_F(Frame, AnXAxisTurnedOntoTheYAxisGivesAQuarterTurnInTheXYPlane) {
  // The entries are the origin, the tip of the x axis and the tip of the y axis.
  st.TEMP.VIEWPOINTS = {POINT3{0, 0, 0}, POINT3{0, 1, 0}, POINT3{-1, 0, 0}};
  MAKEANGLES(st);
  EXPECT_EQ(st.TEMP.VIEWANGLES[0], 0);
  EXPECT_EQ(st.TEMP.VIEWANGLES[1], 0);
  EXPECT_EQ(st.TEMP.VIEWANGLES[2], kPi / 2);
}

TEST_F(Frame, UnitTipsBehindTheOriginGetTheAngleOfTheOtherHalfTurn) {
  // Relative to the origin (5, 5, 5) the tips are (-1, 0, 0) and (0, -1, 0), so the origin has to
  // be subtracted first. The arctangent alone cannot tell -1 from 1, hence the added π. The result
  // equals a half turn in the x-y plane, but is expressed as half turns in the other two planes.
  st.TEMP.VIEWPOINTS = {POINT3{5, 5, 5}, POINT3{4, 5, 5}, POINT3{5, 4, 5}};  // both axes flipped
  MAKEANGLES(st);
  expect_angles(kPi, kPi, 0);  // x-z: arctan(0 / −1) + π; then y is flipped
}

struct TurnCase {
  int plane;
  real phi;
};

class TurnAndBack : public Frame, public testing::WithParamInterface<TurnCase> {};

TEST_P(TurnAndBack, RecoversTheTurnAndItsInverseReturnsToZero) {
  const TurnCase& c = GetParam();
  // Starts from the reset frame, so this single turn is all that MAKEANGLES has to recover.
  VIEWTURN(st, c.plane, c.phi);
  MAKEANGLES(st);
  real expected[3] = {0, 0, 0};
  expected[c.plane - 1] = c.phi;
  expect_angles(expected[0], expected[1], expected[2]);
  VIEWTURN(st, c.plane, -c.phi);
  VIEWCHANGE(st);
  expect_angles(0, 0, 0);
  expect_point(st.TEMP.VIEWPOS, 0, 0, 0);
}

// The turns in plane 3 stay below π/2: as the flipped axes above show, a larger one can come back
// as a different set of angles for the same turn.
INSTANTIATE_TEST_SUITE_P(EachPlane, TurnAndBack,
                         testing::Values(TurnCase{1, 0.5L}, TurnCase{2, 0.3L}, TurnCase{3, 0.4L},
                                         TurnCase{2, -1.2L}, TurnCase{3, -0.9L},
                                         TurnCase{1, 2.5L}));

TEST_F(Frame, AfterMovesAndTurnsTheCarriedPointsMapBackToTheReferencePoints) {
  // A copy of the position from SetUp, because the moves and turns below overwrite the body's own.
  const POINT3 start{1, 0, 10};
  VIEWMOVE(st, 1, 2.5L);
  VIEWTURN(st, 2, 0.7L);
  VIEWMOVE(st, 3, -4);
  VIEWTURN(st, 1, -1.1L);
  VIEWTURN(st, 3, 2.9L);
  VIEWMOVE(st, 2, 0.25L);
  VIEWTURN(st, 2, -2.2L);
  // Brings the angles and VIEWPOS in line with the carried points; the conversions below depend on
  // both.
  VIEWCHANGE(st);
  for (int k = 0; k < 3; ++k) {
    const POINT3& p = st.TEMP.VIEWPOINTS[k];
    const POINT3& ref = st.OPTIONS.REFPOINTS[k];
    real X, Y, Z;
    RELATIVTOABSOLUT(st, p.X, p.Y, p.Z, X, Y, Z);
    expect_point(POINT3{X, Y, Z}, ref.X, ref.Y, ref.Z, 1e-14L);
  }
  const BODY& b = st.OBJECTS[1];
  real X, Y, Z;
  RELATIVTOABSOLUT(st, b.X, b.Y, b.Z, X, Y, Z);
  // A wider tolerance than for the reference points: the body is about 10 units out, and the
  // errors of the turns grow with distance.
  expect_point(POINT3{X, Y, Z}, start.X, start.Y, start.Z, 1e-13L);
  // TURNBACK works in place, so it gets copies. A velocity is a direction and needs no shift, only
  // the turn.
  real vx = b.VX, vy = b.VY, vz = b.VZ;
  TURNBACK(st, vx, vy, vz);
  expect_point(POINT3{vx, vy, vz}, 0, 2, 0, 1e-14L);
}

TEST_F(Frame, AMoveShiftsPositionsTrailAndCarriedPointsButNoVelocity) {
  VIEWMOVE(st, 3, 2);  // the eye advances 2 along z
  const BODY& b = st.OBJECTS[1];
  EXPECT_EQ(b.Z, 8);
  EXPECT_EQ(b.X, 1);
  EXPECT_EQ(b.VY, 2);
  EXPECT_EQ(b.VZ, 0);
  expect_point(st.CACHE[1], 0, 0, 8, 0);
  expect_point(st.CACHE[2], 0, 1, 18, 0);
  expect_point(st.TEMP.VIEWPOINTS[0], 0, 0, -2, 0);
  expect_point(st.TEMP.VIEWPOINTS[2], 0, 1, -2, 0);
  VIEWCHANGE(st);
  // The opposite sign of the carried origin at z = -2: this is where the eye stands in absolute
  // coordinates.
  expect_point(st.TEMP.VIEWPOS, 0, 0, 2, 0);
}

TEST_F(Frame, ATurnTurnsPositionsVelocitiesTrailAndCarriedPoints) {
  VIEWTURN(st, 3, kPi / 2);  // x-y plane: x → y, y → −x
  const BODY& b = st.OBJECTS[1];
  // (1, 0) goes to (0, 1) and the velocity (0, 2) to (-2, 0), while z stays out of a turn in this
  // plane.
  expect_point(POINT3{b.X, b.Y, b.Z}, 0, 1, 10);
  expect_point(POINT3{b.VX, b.VY, b.VZ}, -2, 0, 0);
  expect_point(st.CACHE[2], -1, 0, 20);
  expect_point(st.TEMP.VIEWPOINTS[1], 0, 1, 0);
}

TEST_F(Frame, AnUnknownAxisOrPlaneChangesNothing) {
  // Valid numbers run from 1 to 3; 0 and 4 are the nearest ones outside.
  VIEWMOVE(st, 0, 5);
  VIEWMOVE(st, 4, 5);
  VIEWTURN(st, 0, 1);
  VIEWTURN(st, 4, 1);
  EXPECT_EQ(st.OBJECTS[1].X, 1);
  EXPECT_EQ(st.OBJECTS[1].Z, 10);
  EXPECT_EQ(st.OBJECTS[1].VY, 2);
  expect_point(st.CACHE[2], 0, 1, 20, 0);
  expect_point(st.TEMP.VIEWPOINTS[1], 1, 0, 0, 0);
}

TEST_F(Frame, TheViewChangeClearsRedrawsTheTrailAndDropsThePendingKey) {
  // A leftover dot that the clearing must replace with the background colour.
  st.kit.PUTPIXEL(10, 10, 200);
  st.TEMP.LASTKEY = '6';
  VIEWCHANGE(st);
  EXPECT_EQ(st.kit.GETPIXEL(10, 10), 3);
  EXPECT_EQ(st.kit.GETPIXEL(399, 300), 224);  // trail entry 1 on the axis
  EXPECT_EQ(st.TEMP.LASTKEY, ' ');
}

}  // namespace
