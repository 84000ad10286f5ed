// Set-ups that the view, plot and log tests share.
#pragma once
#include "support/fixture.h"

namespace testing_support {

// The frame INIT leaves: the working frame is the absolute one.
inline void reset_frame(sim::d3::State& st) {
  st.OPTIONS.REFPOINTS = {sim::d3::POINT3{0, 0, 0}, sim::d3::POINT3{1, 0, 0},
                          sim::d3::POINT3{0, 1, 0}};
  st.TEMP.VIEWPOINTS = st.OPTIONS.REFPOINTS;
}

// An 800x600 run with an opening angle of 1 rad in the reset frame.
inline void perspective_800x600(SimWorld& w) {
  w.graphics(800, 600);
  w.st.OPTIONS.SCREENH = 600;
  w.st.OPTIONS.ANGLE = 1;
  reset_frame(w.st);
}

}  // namespace testing_support
