// The start-up of vlm2d in-process: the trail ring and the log right after it, the first pass
// opening the main menu, and quitting from it with the three exit files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "rtl/io_error.h"
#include "sim/program_interface.h"
#include "sim/run/main_loop.h"
#include "sim/run/record_files.h"
#include "support/fixture.h"

using namespace sim::d2;

namespace {

// The world with its own folder holding the two fonts and the settings. The tests open and remove
// files by bare name, so they depend on that folder being the current directory.
struct StartWorld : testing_support::SimWorld {
  testing_support::ScratchDir dir;
  StartWorld() {
    for (const char* f : {"fontsvga.fnt", "font6.fnt", "velmora.ini"})
      std::filesystem::copy_file(testing_support::run_file(f), dir.path() / f);
  }
};

// Zero-based by body, while ring entries count from 1: entry i belongs to body ((i − 1) mod 3) +
// 1.
const POINT2 kStart[3] = {{0, -100}, {134, 200}, {-130, -60}};

TEST(Startup, FillsTheRingWithTheStartPositionsAndTheLogWithItsHeader) {
  StartWorld w;
  startup(w.st);
  EXPECT_EQ(w.st.OPTIONS.NUMOBJ, 3);
  EXPECT_EQ(w.st.OPTIONS.CACHESIZE, 99999);
  // 99999 is 3 · 33333, so the ring holds whole rounds and its last entry is body 3. The assertion
  // stops at the first wrong entry instead of reporting thousands.
  for (int i = 1; i <= 99999; ++i) {
    const POINT2& p = w.st.CACHE[i];
    const POINT2& q = kStart[(i - 1) % 3];
    ASSERT_TRUE(p.X == q.X && p.Y == q.Y) << "entry " << i;
  }
  EXPECT_EQ(w.st.TEMP.LASTKEY, 27);
  EXPECT_TRUE(w.st.OPTIONS.STOPPED);
  EXPECT_EQ(w.st.OBJECTS[2].Y0, 200);
  // Closed first so that buffered text is in the file before it is read.
  w.st.LOGTEXT.CLOSE();
  const std::string log = testing_support::file_text(w.st.OPTIONS.LOGNAME);
  EXPECT_TRUE(log.starts_with("<header>\r\n"));
  EXPECT_TRUE(log.ends_with("</header>\r\n\r\n"));
  // Four lines for each body (name, two numbers, a blank one) and seven for the tags, date, time
  // and the blank lines around them: 19.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4 * 3 + 7);
}

TEST(Startup, PlotsTheThreeStartPointsOnTheMenuScreen) {
  StartWorld w;
  startup(w.st);
  int coloured = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) coloured += w.kit.GETPIXEL(x, y) != w.st.OPTIONS.BGCOLOR;
  // Start points may share a pixel at the zoom in the settings, so fewer than three coloured
  // pixels are accepted, but not none.
  EXPECT_LE(coloured, 3);
  EXPECT_GE(coloured, 1);
}

TEST(Startup, WithoutSettingsEndsBeforeAnyGraphics) {
  StartWorld w;
  std::filesystem::remove("velmora.ini");
  try {
    startup(w.st);
    FAIL() << "no error";
  } catch (const rtl::IoError& e) {
    EXPECT_EQ(e.code(), 2);
  }
  EXPECT_EQ(w.st.OPTIONS.NUMOBJ, 0) << "nothing after the settings";
  // A complete start-up leaves 27 here, so another value shows that it broke off earlier.
  EXPECT_NE(w.st.TEMP.LASTKEY, 27);
}

TEST(Startup, TheFirstPassOpensTheMenuAndQuittingWritesTheExitFiles) {
  StartWorld w;
  startup(w.st);
  // Queued before PASS, because the menu runs inside that call and takes its input from the
  // waiting events.
  w.display.click(400, 530);  // "Beenden"
  PASS(w.st);
  EXPECT_EQ(w.st.TEMP.STEPNO, 1) << "no step before the menu is left";
  ASSERT_TRUE(w.st.OPTIONS.QUIT);
  EXITSAVES(w.st);
  EXPECT_EQ(std::filesystem::file_size("velmora.scn"), 3u * 386);
  // 20 bytes for each point, 10 for each of its two coordinates.
  EXPECT_EQ(std::filesystem::file_size("velmora.cch"), 99999u * 20);
  EXPECT_EQ(std::filesystem::file_size("velmora.ini"), 2194u);
  // Point r of the cache file is the start position of body ((r − 1) mod 3) + 1.
  State& st = w.st;
  st.OPTIONS.CACHESIZE = 99999;
  // Wiped so that the values compared below can only come from the file.
  for (int i = 1; i <= 99999; ++i) st.CACHE[i] = POINT2{};
  LOADCCH(st, "velmora.cch");
  // Both ends and one from the middle: entry 50000 gives 49999 mod 3 = 1, the start of body 2.
  for (int r : {1, 2, 3, 50000, 99999}) {
    EXPECT_EQ(st.CACHE[r].X, kStart[(r - 1) % 3].X) << r;
    EXPECT_EQ(st.CACHE[r].Y, kStart[(r - 1) % 3].Y) << r;
  }
}

}  // namespace
