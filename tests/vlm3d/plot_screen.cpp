// The per-step plot and its cadence, and the redraw of the trail ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "sim/program_interface.h"
#include "sim/run/trail_ring.h"
#include "support/fixture.h"
#include "vlm3d/view_world.h"

using namespace sim::d3;

namespace {

// Steps SCREEN, which plots the bodies and stores their positions in the trail ring, and
// RESTORECACHE, which redraws that ring. Body 1 lies in front of the eye and body 2 behind it, so
// one plot lights one pixel but fills two entries. PIXELCOUNT starts at 1, rises with each call
// that does not plot and returns to 1 on a plot; CACHEPOS then moves on by one entry per body.
class Plot : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::perspective_800x600(w);
    st.OPTIONS.NUMOBJ = 2;
    st.OPTIONS.CACHESIZE = cache_size(2);
    place(1, 0, 0, 5, 224);  // the screen centre (399, 300)
    place(2, 0, 0, -5, 28);  // behind the eye
    st.TEMP.CACHEPOS = 1;
    st.TEMP.PIXELCOUNT = 1;
  }
  void place(int k, real x, real y, real z, std::int16_t colour) {
    BODY& b = st.OBJECTS[k];
    b.X = x, b.Y = y, b.Z = z;
    b.COLOR = colour;
    // Markers outside the picture, so a test can tell whether a plot has written the screen point.
    b.SX = -1, b.SY = -2;
  }
  // Relies on a background of 0 and on body colours other than 0.
  int lit_pixels() const {
    const auto& fb = st.kit.framebuffer();
    return static_cast<int>(
        std::count_if(fb.begin(), fb.end(), [](std::uint8_t p) { return p != 0; }));
  }

  testing_support::SimWorld w;
  State& st = w.st;
};

TEST_F(Plot, TheFirstPlotComesInThePixelStepsthStep) {
  st.OPTIONS.PIXELSTEPS = 3;
  SCREEN(st);
  SCREEN(st);
  EXPECT_EQ(st.TEMP.PIXELCOUNT, 3);
  EXPECT_EQ(st.TEMP.CACHEPOS, 1);
  EXPECT_EQ(lit_pixels(), 0);
  SCREEN(st);
  EXPECT_EQ(st.TEMP.PIXELCOUNT, 1);
  EXPECT_EQ(st.TEMP.CACHEPOS, 3);
  EXPECT_EQ(st.kit.GETPIXEL(399, 300), 224);
  EXPECT_EQ(lit_pixels(), 1);
}

TEST_F(Plot, ARejectedBodyKeepsItsScreenPointButIsCached) {
  st.OPTIONS.PIXELSTEPS = 1;
  // A recognisable old value, so that the overwriting of body 2's entry can be seen.
  st.CACHE[2] = POINT3{9, 9, 9};
  SCREEN(st);
  EXPECT_EQ(st.OBJECTS[1].SX, 399);
  EXPECT_EQ(st.OBJECTS[1].SY, 300);
  EXPECT_EQ(st.OBJECTS[2].SX, -1);
  EXPECT_EQ(st.OBJECTS[2].SY, -2);
  EXPECT_EQ(st.CACHE[2].Z, -5);
  EXPECT_FALSE(st.TEMP.ONSCREEN);  // the last body's projection
}

TEST_F(Plot, AllPixelPlotsEveryStepWhateverTheCadence) {
  st.OPTIONS.PIXELSTEPS = 50;
  st.OPTIONS.ALLPIXEL = 1;
  for (int i = 0; i < 3; ++i) SCREEN(st);
  // Three plots of two entries each: 1 + 3 · 2 = 7.
  EXPECT_EQ(st.TEMP.CACHEPOS, 7);
  EXPECT_EQ(st.TEMP.PIXELCOUNT, 1);
}

TEST_F(Plot, AStepCountBelowOneIsNeverMet) {
  st.OPTIONS.PIXELSTEPS = -1;
  for (int i = 0; i < 5; ++i) SCREEN(st);
  // Counting up from 1 never meets -1, so five calls give 6 without a plot.
  EXPECT_EQ(st.TEMP.PIXELCOUNT, 6);
  EXPECT_EQ(st.TEMP.CACHEPOS, 1);
  EXPECT_EQ(lit_pixels(), 0);
}

TEST_F(Plot, TheCounterWrapsAroundAtTheTopOfItsRange) {
  st.OPTIONS.PIXELSTEPS = 5;
  st.TEMP.PIXELCOUNT = std::numeric_limits<std::int32_t>::max();
  SCREEN(st);
  EXPECT_EQ(st.TEMP.PIXELCOUNT, std::numeric_limits<std::int32_t>::min());
}

TEST_F(Plot, TheRedrawGoesInIndexOrderSoTheHigherEntryShows) {
  st.OPTIONS.CACHESIZE = 4;
  st.OBJECTS[2].COLOR = 28;
  st.CACHE[1] = POINT3{0, 0, 5};  // body 1
  st.CACHE[2] = POINT3{0, 0, 7};  // body 2, same pixel
  st.CACHE[3] = POINT3{0, 0, 9};  // body 1, same pixel: the last there
  // The offset is about 183, so this dot lands near column 399 + 183 = 582, clear of the centre.
  st.CACHE[4] = POINT3{1, 0, 6};  // body 2, elsewhere (x offset 600 · 1/6 / tan 0.5)
  RESTORECACHE(st);
  // Body 1's colour, not the 28 of entry 2, shows that entry 3 was drawn later.
  EXPECT_EQ(st.kit.GETPIXEL(399, 300), 224);
  EXPECT_EQ(lit_pixels(), 2);
  EXPECT_EQ(st.OBJECTS[1].SX, -1);  // the redraw leaves the bodies' screen points
  RESTORECACHE(st);                 // again without a clear: the same picture
  EXPECT_EQ(st.kit.GETPIXEL(399, 300), 224);
  EXPECT_EQ(lit_pixels(), 2);
}

TEST_F(Plot, AFreshRingShowsAtMostOneDotPerBody) {
  // Now in front of the eye: the offsets are about 55 pixels right and 55 down, so this body has a
  // dot of its own beside the centre.
  place(2, 1e10L, -1e10L, 2e11L, 28);
  INITCACHE(st);
  RESTORECACHE(st);
  EXPECT_EQ(lit_pixels(), 2);
}

}  // namespace
