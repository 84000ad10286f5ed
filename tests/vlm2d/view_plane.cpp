// The planar view: pixels of the flat projection worked out by hand, its bounds, the way back to
// the absolute frame, the plot cadence and the redraw of the trail ring.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "sim/program_interface.h"
#include "sim/run/trail_ring.h"
#include "support/fixture.h"

using namespace sim::d2;

namespace {

constexpr real kInf = std::numeric_limits<real>::infinity();
constexpr real kNaN = std::numeric_limits<real>::quiet_NaN();

// A zoom of 1 makes one unit one pixel, so the expected pixels can be read straight off the
// coordinates.
struct PlaneWorld : testing_support::SimWorld {
  explicit PlaneWorld(int width = 800, int height = 600) {
    graphics(width, height);
    st.OPTIONS.ZOOM = 1;
  }
  // The pixel of a point, or (−1, −1) with ONSCREEN false when it is rejected.
  std::pair<std::int32_t, std::int32_t> pixel(real x, real y) {
    // Values to show that a rejected point writes nothing. An accepted point can also land on −1,
    // as (−400, 300) does, so ONSCREEN has to be checked along with the pair.
    std::int32_t sx = -1, sy = -1;
    REALTOSCREEN(st, x, y, sx, sy);
    return {sx, sy};
  }
};

struct PixelCase {
  real x, y;
  std::int32_t sx, sy;
};

class ProjectionAt800x600 : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ProjectionAt800x600, LandsOnItsPixel) {
  PlaneWorld w;
  const PixelCase c = GetParam();
  EXPECT_EQ(w.pixel(c.x, c.y), std::make_pair(c.sx, c.sy));
  // Accepted means within the projection's bounds, not visible: an x of 32766.5 rounds to the even
  // 32766 and gives column 33165, far off an 800 pixel screen.
  EXPECT_TRUE(w.st.TEMP.ONSCREEN);
}

// The origin pixel is (399, 300); y points up; the rounding goes to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, ProjectionAt800x600,
    ::testing::Values(PixelCase{0, 0, 399, 300}, PixelCase{10, 10, 409, 290},
                      PixelCase{0.5L, 0, 399, 300}, PixelCase{1.5L, 0, 401, 300},
                      PixelCase{2.5L, 0, 401, 300}, PixelCase{-10.5L, 0, 389, 300},
                      PixelCase{0, 0.5L, 399, 300}, PixelCase{0, 1.5L, 399, 298},
                      PixelCase{-400, 300, -1, 0}, PixelCase{32766.5L, 0, 33165, 300}));

// The origin lies at column width / 2 − 1 and row height / 2 in each mode, for instance 1024 / 2 −
// 1 = 511 and 768 / 2 = 384.
TEST(Projection, TheOriginPixelOfEachMode) {
  const std::tuple<int, int, int, int> modes[] = {
      {800, 600, 399, 300}, {1024, 768, 511, 384}, {1280, 1024, 639, 512}, {1600, 1200, 799, 600}};
  for (auto [w, h, sx, sy] : modes) {
    PlaneWorld world(w, h);
    EXPECT_EQ(world.pixel(0, 0), std::make_pair(sx, sy)) << w << "x" << h;
  }
}

class RejectedOffset : public ::testing::TestWithParam<real> {};

// Tested on the scaled offset, both bounds excluded; what is not a finite place is no pixel.
TEST_P(RejectedOffset, LeavesThePixelAloneOnEitherAxis) {
  PlaneWorld w;
  // Set first, so that a false flag afterwards has to come from this call; it is set again below
  // because the first rejection cleared it.
  w.st.TEMP.ONSCREEN = 1;
  EXPECT_EQ(w.pixel(GetParam(), 0), std::make_pair(-1, -1));
  EXPECT_FALSE(w.st.TEMP.ONSCREEN);
  w.st.TEMP.ONSCREEN = 1;
  EXPECT_EQ(w.pixel(0, GetParam()), std::make_pair(-1, -1));
  EXPECT_FALSE(w.st.TEMP.ONSCREEN);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RejectedOffset,
                         ::testing::Values(32767.0L, -32768.0L, 1e30L, kInf, -kInf, kNaN));

TEST(Projection, JustInsideTheBoundsIsAccepted) {
  PlaneWorld w;
  // The nearest value under the bound. It is accepted although it rounds to 32767, the bound
  // itself, so the test comes before the rounding.
  const real below_top = std::nextafter(32767.0L, 0.0L);
  const real above_bottom = std::nextafter(-32768.0L, 0.0L);
  EXPECT_EQ(w.pixel(below_top, 0).first, 399 + 32767);
  EXPECT_EQ(w.pixel(above_bottom, 0).first, 399 - 32768);
  // Rows are counted from the bottom first, as 299 plus the rounded offset, and then taken from
  // the last row, 599. An offset of 0 gives 599 − 299 = 300.
  EXPECT_EQ(w.pixel(0, below_top).second, 599 - (299 + 32767));
  EXPECT_EQ(w.pixel(0, above_bottom).second, 599 - (299 - 32768));
}

TEST(Projection, ZoomScalesAndItsSignTurnsThePicture) {
  PlaneWorld w;
  w.st.OPTIONS.ZOOM = 0.5L;
  // The offsets are 20 · 0.5 = 10 to the right and 10 downwards. A zoom of −1 below mirrors both
  // axes.
  EXPECT_EQ(w.pixel(20, -20), std::make_pair(409, 310));
  w.st.OPTIONS.ZOOM = -1;
  EXPECT_EQ(w.pixel(10, 10), std::make_pair(389, 310));
  w.st.OPTIONS.ZOOM = 0;
  // The product with a zoom of 0 is 0, so even a huge coordinate passes the bounds and lands on
  // the origin pixel.
  EXPECT_EQ(w.pixel(1e300L, -1e300L), std::make_pair(399, 300));
  EXPECT_EQ(w.pixel(kInf, 0), std::make_pair(-1, -1)) << "0 · ∞ is no place";
  // Here it is the zoom that is infinite: infinity times 0 is not a number, so even the origin is
  // rejected.
  w.st.OPTIONS.ZOOM = kInf;
  EXPECT_EQ(w.pixel(0, 0), std::make_pair(-1, -1));
}

// --- back to the absolute frame

TEST(RelativToAbsolut, AQuarterTurnBringsWorkingYBackToAbsoluteX) {
  PlaneWorld w;
  w.st.TEMP.VIEWANGLE = std::numbers::pi_v<real> / 2;
  real X, Y;
  RELATIVTOABSOLUT(w.st, 0, 1, X, Y);
  // Compared with a tolerance because pi / 2 is rounded, so its cosine is not exactly 0.
  EXPECT_NEAR(X, 1, 1e-18L);
  EXPECT_NEAR(Y, 0, 1e-18L);
}

// Absolute (3, 4) turned by a quarter turn is (−4, 3); shifted by the origin (10, 20), (6, 23).
TEST(RelativToAbsolut, UndoesTheShiftBeforeTheTurn) {
  PlaneWorld w;
  w.st.TEMP.VIEWORIGIN = {10, 20};
  w.st.TEMP.VIEWANGLE = std::numbers::pi_v<real> / 2;
  real X, Y;
  // Taking off the shift gives (−4, 3), and turning that back gives (3, 4). In the other order the
  // result would be (13, −26).
  RELATIVTOABSOLUT(w.st, 6, 23, X, Y);
  EXPECT_NEAR(X, 3, 1e-17L);
  EXPECT_NEAR(Y, 4, 1e-17L);
}

TEST(RelativToAbsolut, InTheResetFrameGivesItsArgumentsBack) {
  PlaneWorld w;
  real X, Y;
  RELATIVTOABSOLUT(w.st, -130.25L, 1e15L, X, Y);
  // Exact even at 1e15: an angle and an origin of zero may not cost a single digit.
  EXPECT_EQ(X, -130.25L);
  EXPECT_EQ(Y, 1e15L);
}

// --- plotting

struct PlotWorld : PlaneWorld {
  // Body 1 stays at (0, 0) and body 2 goes to (10, 0), so they plot on the separate pixels (399,
  // 300) and (409, 300) in colours 3 and 60. Ring position and step count start at 1, which the
  // expected values below build on.
  PlotWorld() {
    st.OPTIONS.NUMOBJ = 2;
    st.OPTIONS.CACHESIZE = cache_size(2);
    st.OBJECTS[1].COLOR = 3;
    st.OBJECTS[2].COLOR = 60;
    st.OBJECTS[2].X = 10;
    st.TEMP.CACHEPOS = 1;
    st.TEMP.PIXELCOUNT = 1;
  }
  bool plotted() const { return kit.GETPIXEL(399, 300) == 3 && kit.GETPIXEL(409, 300) == 60; }
};

class PlotCadence : public ::testing::TestWithParam<bool> {};

TEST_P(PlotCadence, EveryThirdStepWhateverAllPixelSays) {
  PlotWorld w;
  w.st.OPTIONS.PIXELSTEPS = 3;
  w.st.OPTIONS.ALLPIXEL = GetParam();
  for (int call = 1; call <= 9; ++call) {
    // Cleared before every call, so that the pixels seen come from this call and not from an
    // earlier plot.
    w.kit.BAR(0, 0, 799, 599, 0);
    SCREEN(w.st);
    const bool due = call % 3 == 0;
    EXPECT_EQ(w.plotted(), due) << "call " << call;
    // A plot also writes one ring entry for each of the two bodies: the position is 3 after call
    // 3, 5 after call 6 and 7 after call 9.
    EXPECT_EQ(w.st.TEMP.CACHEPOS, 1 + 2 * (call / 3)) << "call " << call;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPixelOffAndOn, PlotCadence, ::testing::Bool());

TEST(Plot, AStepCountBelowOneIsNeverMet) {
  PlotWorld w;
  for (std::int32_t steps : {0, -4}) {
    w.st.OPTIONS.PIXELSTEPS = steps;
    // The round before left the count at 7, so each round starts it again.
    w.st.TEMP.PIXELCOUNT = 1;
    for (int call = 0; call < 6; ++call) SCREEN(w.st);
    EXPECT_EQ(w.st.TEMP.CACHEPOS, 1);
    // The count goes up by one on each of the six calls and is not set back, as no plot falls due.
    EXPECT_EQ(w.st.TEMP.PIXELCOUNT, 7);
    EXPECT_FALSE(w.plotted());
  }
}

TEST(Plot, ARejectedBodyKeepsItsLastPixelAndIsStillCached) {
  PlotWorld w;
  w.st.OPTIONS.PIXELSTEPS = 1;
  SCREEN(w.st);
  EXPECT_EQ(w.st.OBJECTS[2].SX, 409);
  // Far beyond the projection's bound of 32767, so body 2 gets no new pixel.
  w.st.OBJECTS[2].X = 1e6L;
  w.kit.BAR(0, 0, 799, 599, 0);
  SCREEN(w.st);
  EXPECT_EQ(w.st.OBJECTS[2].SX, 409);
  EXPECT_EQ(w.st.OBJECTS[2].SY, 300);
  EXPECT_EQ(w.kit.GETPIXEL(409, 300), 0);
  EXPECT_EQ(w.kit.GETPIXEL(399, 300), 3);
  // The first call filled entries 1 and 2, the second 3 and 4. Entry 4 holds body 2's real place
  // although it was not drawn, so a later redraw at another zoom can still use it.
  EXPECT_EQ(w.st.CACHE[4].X, 1e6L);
  EXPECT_FALSE(w.st.TEMP.ONSCREEN) << "the last body decides";
}

TEST(RestoreCache, EveryEntryInItsBodysColourTheLaterOnTop) {
  PlotWorld w;
  // Six entries for two bodies: odd entries belong to body 1 and take colour 3, even ones to body
  // 2 and take colour 60.
  w.st.OPTIONS.CACHESIZE = 6;
  const POINT2 points[] = {{0, 0}, {5, 5}, {1, 0}, {0, 1}, {0, 0}, {99999, 0}};
  for (int i = 0; i < 6; ++i) w.st.CACHE[i + 1] = points[i];
  w.st.CACHE[7] = {-3, -3};  // beyond CACHESIZE: not drawn
  RESTORECACHE(w.st);
  EXPECT_EQ(w.kit.GETPIXEL(399, 300), 3) << "entry 5 (body 1) over entry 1";
  EXPECT_EQ(w.kit.GETPIXEL(404, 295), 60);
  EXPECT_EQ(w.kit.GETPIXEL(400, 300), 3);
  EXPECT_EQ(w.kit.GETPIXEL(399, 299), 60);
  // Entry 7 would have landed here, at (399 − 3, 300 + 3).
  EXPECT_EQ(w.kit.GETPIXEL(396, 303), 0);
  EXPECT_FALSE(w.st.TEMP.ONSCREEN) << "the last entry was rejected";
}

}  // namespace
