// The perspective projection: the screen centre in every mode, what is rejected, the exact
// bounds and the rounding of the pixel offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "sim/program_interface.h"
#include "sim/view/view_frame.h"
#include "support/fixture.h"

using namespace sim::d3;

namespace {

// Sends points through REALTOSCREEN by way of project() and checks the pixel or the rejection. A
// test first picks a screen with mode(), or exact_scale() where bounds and ties need offsets free
// of rounding in the scale. Acceptance is read from TEMP.ONSCREEN; a rejected point leaves sx and
// sy alone, so both start as markers. RESTORECACHE is run as well, to show that the redraw of the
// trail agrees.
constexpr real kInf = std::numeric_limits<real>::infinity();
constexpr real kNaN = std::numeric_limits<real>::quiet_NaN();

class Projection : public testing::Test {
 protected:
  void mode(int width, int height) {
    w.graphics(width, height);
    // The height scales both axes, so it has to match the screen that was opened.
    st.OPTIONS.SCREENH = static_cast<std::int16_t>(height);
  }
  // 1280x1024 with a tangent of exactly 2^-40 and a depth of 2^40: the divisor z · t is 1, so
  // the offsets are px = 1024 · x and py = 1024 · y exactly.
  void exact_scale(real sign = 1) {
    mode(1280, 1024);
    // ANGLE is the whole opening and is halved before the tangent is taken, hence -39 for a
    // tangent of 2^-40.
    st.OPTIONS.ANGLE = sign * std::ldexp(1.0L, -39);
    // For so small an angle the tangent rounds to the angle itself. If it did not, none of the
    // exact bounds would hold.
    ASSERT_EQ(TAN(st.OPTIONS.ANGLE / 2), sign * std::ldexp(1.0L, -40));
  }
  static constexpr real kDepth = 1099511627776.0L;  // 2^40

  bool project(real x, real y, real z) {
    REALTOSCREEN(st, x, y, z, sx, sy);
    return st.TEMP.ONSCREEN != 0;
  }

  testing_support::SimWorld w;
  State& st = w.st;
  std::int32_t sx = -7, sy = -8;
};

struct ModeCase {
  int width, height, cx, cy;
};

class CentrePixel : public Projection, public testing::WithParamInterface<ModeCase> {};

TEST_P(CentrePixel, APointOnTheAxisLandsOnTheModesCentre) {
  const ModeCase& c = GetParam();
  mode(c.width, c.height);
  st.OPTIONS.ANGLE = 1;
  ASSERT_TRUE(project(0, 0, 5));
  EXPECT_EQ(sx, c.cx);
  EXPECT_EQ(sy, c.cy);

  // and the redraw of the ring puts the pixel there in its body's colour
  st.OPTIONS.NUMOBJ = 1;
  st.OPTIONS.CACHESIZE = 1;
  st.OBJECTS[1].COLOR = 224;
  st.CACHE[1] = POINT3{0, 0, 3e11L};
  RESTORECACHE(st);
  EXPECT_EQ(st.kit.GETPIXEL(c.cx, c.cy), 224);
}

// The column is width / 2 - 1. The row is counted from the bottom and then flipped: 599 - 299 =
// 300 for a height of 600.
INSTANTIATE_TEST_SUITE_P(FourModes, CentrePixel,
                         testing::Values(ModeCase{800, 600, 399, 300},
                                         ModeCase{1024, 768, 511, 384},
                                         ModeCase{1280, 1024, 639, 512},
                                         ModeCase{1600, 1200, 799, 600}));

TEST_F(Projection, HalfTheTangentAboveTheAxisIsTheTopRow) {
  mode(800, 600);
  st.OPTIONS.ANGLE = std::numbers::pi_v<real> / 2;  // tangent 1: y = z / 2 is the top edge
  // The offset is 600 · 1 / (2 · 1) = 300, and 599 - (300 + 299) = 0.
  ASSERT_TRUE(project(0, 1, 2));
  EXPECT_EQ(sx, 399);
  EXPECT_EQ(sy, 0);
  ASSERT_TRUE(project(-1, -1, 2));
  EXPECT_EQ(sx, 99);   // 399 − 300
  // One row past the last, 599, and still accepted: being accepted does not mean lying inside the
  // picture.
  EXPECT_EQ(sy, 600);  // 599 − (−300 + 299)
}

struct Point {
  real x, y, z;
};

class Rejected : public Projection, public testing::WithParamInterface<Point> {};

TEST_P(Rejected, LeavesTheScreenPointAsItWas) {
  mode(800, 600);
  st.OPTIONS.ANGLE = 1;
  // Set beforehand, so a rejection has to clear the flag and not merely leave it.
  st.TEMP.ONSCREEN = 1;
  const Point& p = GetParam();
  EXPECT_FALSE(project(p.x, p.y, p.z));
  EXPECT_EQ(sx, -7);
  EXPECT_EQ(sy, -8);
}

// The depth must be above zero and finite. An infinite depth is refused although its offset would
// be a harmless 0.
INSTANTIATE_TEST_SUITE_P(AtOrBehindTheEyeOrNotFinite, Rejected,
                         testing::Values(Point{0, 0, 0}, Point{0, 0, -0.0L}, Point{1, 1, -1},
                                         Point{0, 0, -1e-30L}, Point{0, 0, kInf}, Point{0, 0, kNaN},
                                         Point{kNaN, 0, 1}, Point{0, kInf, 1}, Point{-kInf, 0, 1}));

// Offsets on the exact scale: px (or py) and the expected column (row) offset, or rejection.
struct Bound {
  real offset;
  bool accepted;
  std::int32_t rounded;
};

class Bounds : public Projection, public testing::WithParamInterface<Bound> {};

TEST_P(Bounds, HoldForBothAxesWithStrictComparisons) {
  exact_scale();
  const Bound& b = GetParam();
  // Undoes the scale of 1024, a power of two, so the division adds no rounding.
  const real coord = b.offset / 1024;
  EXPECT_EQ(project(coord, 0, kDepth), b.accepted);
  if (b.accepted) {
    EXPECT_EQ(sx, b.rounded + 639);
  }
  sx = -7;
  sy = -8;
  EXPECT_EQ(project(0, coord, kDepth), b.accepted);
  if (b.accepted) {
    // Rows count downwards: an offset of 1.5 rounds to 2 and gives 1023 - 513 = 510.
    EXPECT_EQ(sy, 1023 - (b.rounded + 511));
  }
}

// The offset is compared before it is rounded: 32766.9 passes and becomes 32767, while 32767
// itself fails. Adding 639 then gives 33406, more than 16 bits hold, so the result needs the wider
// type.
INSTANTIATE_TEST_SUITE_P(AtTheLimits, Bounds,
                         testing::Values(Bound{32767, false, 0}, Bound{-32768, false, 0},
                                         Bound{32766.9L, true, 32767},
                                         Bound{-32767.9L, true, -32768}, Bound{40000, false, 0}));

// A half goes to the even neighbour, so 1.5 and 2.5 both give 2; rounding halves away from zero
// would give 3 for the latter. 2.75 is no tie and rounds as usual.
INSTANTIATE_TEST_SUITE_P(TiesToEven, Bounds,
                         testing::Values(Bound{0.5L, true, 0}, Bound{1.5L, true, 2},
                                         Bound{2.5L, true, 2}, Bound{-0.5L, true, 0},
                                         Bound{-1.5L, true, -2}, Bound{-2.5L, true, -2},
                                         Bound{2.75L, true, 3}));

TEST_F(Projection, ANegativeAngleTurnsThePictureByHalfATurn) {
  exact_scale(-1);
  ASSERT_TRUE(project(3.0L / 1024, 2.0L / 1024, kDepth));
  // The negative tangent changes the sign of both offsets: 3 becomes -3 here and 2 becomes -2 in
  // the row.
  EXPECT_EQ(sx, 639 - 3);
  EXPECT_EQ(sy, 1023 - (-2 + 511));
}

TEST_F(Projection, AZeroAngleDrawsNothing) {
  mode(800, 600);
  st.OPTIONS.ANGLE = 0;
  // The divisor z · t is 0: this point would give 0 / 0 and the next a nonzero value over 0, so
  // both kinds of quotient are covered.
  EXPECT_FALSE(project(0, 0, 1));
  EXPECT_FALSE(project(1, -2, 3));
  EXPECT_EQ(sx, -7);

  st.OPTIONS.NUMOBJ = 2;
  st.OPTIONS.CACHESIZE = 4;
  st.OBJECTS[1].COLOR = 224;
  st.OBJECTS[2].COLOR = 28;
  st.CACHE[1] = POINT3{0, 0, 5};
  st.CACHE[2] = POINT3{1, 1, 5};
  st.CACHE[3] = POINT3{-1, 0, 9};
  st.CACHE[4] = POINT3{0, 2, 1};
  RESTORECACHE(st);
  // ASSERT ends the loop at the first lit pixel instead of reporting each one.
  for (std::uint8_t px : st.kit.framebuffer()) ASSERT_EQ(px, 0);
  EXPECT_FALSE(st.TEMP.ONSCREEN);
}

}  // namespace
