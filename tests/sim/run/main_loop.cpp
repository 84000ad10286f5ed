// One pass of the main loop, the idle delay and the graphics start, in both builds.
#include <gtest/gtest.h>

#include "sim/run/main_loop.h"
#include "sim/run/program_world.h"

using namespace sim::SIM_NS;
using testing_support::RunWorld;

namespace {

struct IdleCase {
  std::int32_t cycle;
  std::int32_t count_after;
};

class IdleDelay : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleDelay, LeavesThePanelCounterAtTheCycleOrAtOne) {
  RunWorld w;
  w.st.OPTIONS.SHOWCYCLE = GetParam().cycle;
  w.st.OPTIONS.PANEL = 0;
  PASS(w.st);
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, GetParam().count_after);
  EXPECT_EQ(w.st.TEMP.STEPNO, 1) << "a stopped pass takes no step";
}

INSTANTIATE_TEST_SUITE_P(Cycles, IdleDelay,
                         ::testing::Values(IdleCase{5, 5}, IdleCase{1, 1}, IdleCase{0, 1},
                                           IdleCase{-3, 1}));

TEST(Pass, AStoppedPassWaitsInTheWindowSystemOnceAndARunningPassNever) {
  RunWorld w;
  w.st.OPTIONS.SHOWCYCLE = 3;
  PASS(w.st);
  EXPECT_EQ(w.display.timed_waits, 1);
  w.display.key('s');
  PASS(w.st);  // reads S: the run goes
  PASS(w.st);
  EXPECT_EQ(w.display.timed_waits, 1);
}

TEST(Pass, AKeyEndsTheStoppedPasssWaitAndIsKeptForTheNextPass) {
  RunWorld w;
  w.st.OPTIONS.SHOWCYCLE = 3;
  w.display.key('p').key('q');  // the pass reads P; Q comes while it waits
  PASS(w.st);
  EXPECT_EQ(w.display.timed_waits, 1);
  ASSERT_TRUE(w.st.kit.KEYPRESSED());
  EXPECT_EQ(w.st.kit.READKEY(), 'q');
}

TEST(Pass, ACloseEndsEvenAVeryLongIdleDelay) {
  RunWorld w;
  w.st.OPTIONS.SHOWCYCLE = 2147483647;  // minutes of arctangents
  w.display.key('x').close_window();    // the pass reads x, which does nothing; then the delay
  EXPECT_THROW(PASS(w.st), kit::QuitRequest);
  EXPECT_GT(w.st.TEMP.SHOWCOUNT, 1) << "the delay had begun";
  EXPECT_LT(w.st.TEMP.SHOWCOUNT, 2000000) << "the close was seen within a few milliseconds";
}

TEST(Pass, FirstRunningPassAfterSDrawsThePanel) {
  RunWorld w;
  w.st.OPTIONS.SHOWCYCLE = 4;
  w.st.OPTIONS.PANEL = 0;
  PASS(w.st);  // stopped: the delay leaves the counter at 4
  w.display.key('s');
  PASS(w.st);  // S starts the run; the panel fires at once and restarts its counter
  EXPECT_FALSE(w.st.OPTIONS.STOPPED);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "start");
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 1);
  EXPECT_EQ(w.st.TEMP.STEPNO, 2) << "the key takes effect in the pass that reads it";
  PASS(w.st);
  EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 2);
}

TEST(Pass, EscDuringARunStillFinishesThatPassesStep) {
  RunWorld w;
  w.st.OPTIONS.STOPPED = 0;
  const real dt = w.st.TEMP.DT;
  w.display.key(27);
  PASS(w.st);
  EXPECT_EQ(w.st.TEMP.LASTKEY, 27);
  EXPECT_EQ(w.st.TEMP.STEPNO, 2);
  EXPECT_EQ(w.st.TEMP.TIME, dt);
}

TEST(Pass, EscOpensTheMainMenuAndNoStepRunsBeforeItIsLeft) {
  RunWorld w;
  w.st.OPTIONS.STARTED = 0;
  w.st.OPTIONS.STOPPED = 0;  // even a run that was going takes no step in a menu pass
  w.st.TEMP.LASTKEY = 27;
  w.display.click(300, 100);  // "Simulation starten"
  PASS(w.st);
  EXPECT_TRUE(w.st.OPTIONS.STARTED);
  EXPECT_EQ(w.st.TEMP.LASTKEY, ' ');
  EXPECT_EQ(w.st.TEMP.STEPNO, 1);
  EXPECT_EQ(w.st.TEMP.TIME, 0);
}

struct ResolutionCase {
  std::int16_t resolution, width, height, xoffset;
};

class GraphicsStart : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(GraphicsStart, SizesTheSimulationScreenAndSetsTheClearedMenuMode) {
  testing_support::SimWorld w;
  const ResolutionCase c = GetParam();
  w.st.OPTIONS.RESOLUTION = c.resolution;
  w.st.OPTIONS.SCREENW = 640;
  w.st.OPTIONS.SCREENH = 480;
  w.st.OPTIONS.XOFFSET = 77;
  w.st.OPTIONS.BGCOLOR = 100;
  GI(w.st);
  EXPECT_EQ(w.st.OPTIONS.SCREENW, c.width);
  EXPECT_EQ(w.st.OPTIONS.SCREENH, c.height);
  EXPECT_EQ(w.st.OPTIONS.XOFFSET, c.xoffset);
  EXPECT_EQ(w.kit.width(), 800);
  EXPECT_EQ(w.kit.height(), 600);
  EXPECT_EQ(w.kit.GETPIXEL(0, 0), 100);
  EXPECT_EQ(w.kit.GETPIXEL(799, 599), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, GraphicsStart,
    ::testing::Values(ResolutionCase{1, 800, 600, 0}, ResolutionCase{2, 1024, 768, 112},
                      ResolutionCase{3, 1280, 1024, 240}, ResolutionCase{4, 1600, 1200, 400},
                      ResolutionCase{7, 640, 480, 0}, ResolutionCase{0, 640, 480, 0}));

TEST(GraphicsStart, NoDisplayIsReportedNotIgnored) {
  testing_support::SimWorld w;
  w.display.fail_init = true;
  EXPECT_THROW(GI(w.st), GraphicsUnavailable);
}

}  // namespace
