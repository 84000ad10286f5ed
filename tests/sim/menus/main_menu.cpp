// The main menu of both programs: its labels, where each item leads, start, restart, continue,
// the loads and saves with their dialogs, and the "Fehler" screen where a file action fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sim/menus/main_menu.h"
#include "sim/menus/menu_support.h"
#include "sim/program_interface.h"
#include "sim/run/builtin_scenarios.h"
#include "sim/run/physics.h"
#include "sim/run/program_run.h"
#include "sim/run/record_files.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using testing_support::count_colour;
using testing_support::retype;
using testing_support::shows_text;

// The bands are 40 lines high, start at y 90 and are counted from 1, so item 1 gives 110 and item
// 11 gives 510.
constexpr int item_y(int k) { return 90 + 40 * (k - 1) + 20; }  // the middle of band k

const char* const kTitle = DIM == 3 ? "VELMORA 3D" : "VELMORA 2D";
const char* const kSettingsLoad = DIM == 3 ? "in3 laden" : "ini laden";
const char* const kSettingsSave = DIM == 3 ? "in3 speichern" : "ini speichern";
// A scenario file holds nothing but body records and a cache file nothing but point records, so
// the save tests expect exactly count times these sizes.
constexpr int kBodyBytes = DIM == 3 ? 436 : 386;
constexpr int kPointBytes = DIM == 3 ? 30 : 20;
constexpr int kSettingsBytes = DIM == 3 ? 2264 : 2194;

// A program as its start-up leaves it: first settings, built-in bodies, reset, log, menu mode.
struct MainMenuTest : ::testing::Test, testing_support::FolderWorld {
  // Refers into the world of the base class, which is constructed before this member.
  kit::HeadlessDisplay& d = w.display;

  // Each test starts from these settings with the run not yet started. The order counts: the log
  // is created under the name LOGNAME holds when INITLOG runs, so the name is set first.
  void SetUp() override {
    w.menu_mode();
    OPTIONSREC& o = st.OPTIONS;
    o.RESOLUTION = 1;
    o.SCREENW = 800;
    o.SCREENH = 600;
    o.DTMODE = 1;
    o.DTCONST = 3600;
    o.PIXELSPERSEC = 1.0L / 3600;
    // At a step of 3600 s this rate means one log entry in 1 / (3600 / 36000) = 10 steps.
    o.LOGSPERSEC = 1.0L / 36000;
    o.SHOWCYCLE = 10;
    o.ANGLE = 1;
    o.ZOOM = 1e-9L;
    o.MOVESTEP = 1e9L;
    o.TURNSTEP = 0.1L;
    o.PANEL = 1;
    o.LOGEASY = 1;
    o.REFPOINTS = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
    install_builtin_scenario(st);
    take_start_state(st);
    st.OPTIONS.LOGNAME = "menu.log";
    INIT(st);
    INITLOG(st);
  }
  // Makes a single pass through the menu and returns the screen it leads to, without following it
  // there as M_MAIN does. It suits items that need no further input; for a dialog or an error
  // screen the test queues the rest of the script before calling main_menu.
  Screen once(int y) {
    d.click(400, y);
    return main_menu(st);
  }
  // The "Fehler" screen takes a press anywhere. It must be queued before the menu call, because
  // the script is read while the menu runs.
  void dismiss_error() { d.click(10, 10); }
  // The press that ends a script: the menus take a press without waiting for its release.
  void last_press(int y) { d.move(400, y).press(); }
  // A run that has been started and has gone some steps.
  void run_a_little() {
    // The flags are set by hand, since the start item would also reset the run and change the
    // screen mode.
    st.OPTIONS.STARTED = 1;
    st.OPTIONS.STOPPED = 0;
    for (int i = 0; i < 5; ++i) STEP(st);
    // With the time still at 0, a later check that a reset ran, or did not run, would prove
    // nothing. A failed ASSERT leaves only this helper, so the calling test goes on but counts as
    // failed.
    ASSERT_GT(st.TEMP.TIME, 0);
  }
  // Recognises the screen without knowing the message: colour 2 in the title stripe, colour 0 in
  // the report stripe, and white for each of the remaining pixels. A leftover of the menu breaks
  // the sum of 480000 pixels.
  bool error_screen_shown() const {
    const int title_ink = count_colour(st.kit, 0, 20, 799, 20 + st.TITLEFONT.height() - 1, 2);
    const int line_ink = count_colour(st.kit, 0, 240, 799, 240 + st.MENUFONT.height() - 1, 0);
    return title_ink > 0 && line_ink > 0 &&
           count_colour(st.kit, 0, 0, 799, 599, 255) == 800 * 600 - title_ink - line_ink;
  }
};

// Colour 0 is the normal ink of an item and 187 marks one that is shown disabled.
struct Label {
  const char* text;
  int colour;
};

// The eleven items from the top; only the first two depend on whether the run has been started.
void expect_main_menu(const State& st, bool started) {
  // Compares what is still on the screen after the menu has returned, so it must follow an action
  // that does not change the mode or draw over the menu.
  const Label labels[11] = {
      {started ? "Simulation neustarten" : "Simulation starten", 0},
      {"Simulation fortsetzen", started ? 0 : 187},
      {"Einstellungen", 0},
      {kSettingsLoad, 0},
      {kSettingsSave, 0},
      {"Scenario Optionen", 0},
      {"Scenario laden", 0},
      {"Scenario speichern", 0},
      {"Extras", 0},
      {"Hilfe", 0},
      {"Beenden", 0},
  };
  EXPECT_TRUE(shows_text(st.kit, st.TITLEFONT, 0, 799, 305, 20, kTitle, 2, 255));
  // The stripe from 291 to 509 lies just inside the panel's frame at 290 and 510. A label's top is
  // 10 above the middle of its band, which is y 100 for the first item.
  for (int k = 1; k <= 11; ++k)
    EXPECT_TRUE(shows_text(st.kit, st.MENUFONT, 291, 509, 300, item_y(k) - 10, labels[k - 1].text,
                           labels[k - 1].colour, 25))
        << labels[k - 1].text;
}

TEST_F(MainMenuTest, BeforeAStartOffersStartingAndShowsContinuingDisabled) {
  EXPECT_EQ(once(530), Screen::End);  // the bottom line is "Beenden"
  EXPECT_EQ(st.OPTIONS.QUIT, 1);
  expect_main_menu(st, false);
}

TEST_F(MainMenuTest, AfterAStartOffersRestartingAndContinuing) {
  st.OPTIONS.STARTED = 1;
  EXPECT_EQ(once(item_y(11)), Screen::End);
  expect_main_menu(st, true);
}

TEST_F(MainMenuTest, ItemsOpenTheirMenusAndOnlyBeendenQuits) {
  // Before a start, item 2 leads back to the main menu. The last two rows test a border: 449 is
  // the last line of item 9 and 450 the first of item 10.
  const std::pair<int, Screen> cases[] = {
      {item_y(3), Screen::Einst},  {item_y(6), Screen::ScnOpt}, {item_y(9), Screen::Extra},
      {item_y(10), Screen::Hilfe}, {item_y(2), Screen::Main},   {449, Screen::Extra},
      {450, Screen::Hilfe},
  };
  for (auto [y, next] : cases) {
    EXPECT_EQ(once(y), next) << y;
    EXPECT_EQ(st.OPTIONS.QUIT, 0) << y;
  }
  EXPECT_EQ(once(490), Screen::End);
  EXPECT_EQ(st.OPTIONS.QUIT, 1);
}

TEST_F(MainMenuTest, ContinuingBeforeAStartShowsTheMenuAgainAndChangesNothing) {
  const real x = st.OBJECTS[2].X;
  // The first press hits the disabled item. The second is used up only if the menu is shown again,
  // which the empty script confirms.
  d.click(400, item_y(2));
  last_press(530);
  M_MAIN(st);
  EXPECT_TRUE(d.script_empty());
  EXPECT_EQ(st.OPTIONS.STARTED, 0);
  EXPECT_EQ(st.TEMP.TIME, 0);
  EXPECT_EQ(st.OBJECTS[2].X, x);
  // The width is still that of the menu mode, so no simulation screen was opened.
  EXPECT_EQ(st.kit.width(), 800);
}

TEST_F(MainMenuTest, NavigationGoesIntoASubMenuAndBackUntilTheMainMenuEndsIt) {
  d.click(400, item_y(3));  // "Einstellungen"
  d.click(400, 410);        // its "zurück"
  last_press(530);
  M_MAIN(st);
  EXPECT_TRUE(d.script_empty());
  EXPECT_EQ(st.OPTIONS.QUIT, 1);
}

TEST_F(MainMenuTest, StartAfterScenarioLoadBeginsAtTimeZeroStoppedInTheSimulationMode) {
  // Saved before the run moves, so the file holds the bodies as they stood at the start.
  save_scenario(st, "zwei.sc3");
  run_a_little();
  // A size and a background unlike those of the menu show at the end that the start item really
  // switched the mode.
  st.OPTIONS.SCREENW = 1024;
  st.OPTIONS.SCREENH = 768;
  st.OPTIONS.BGCOLOR = 3;
  d.click(400, item_y(7));
  retype(d, "zwei.sc3");
  d.click(400, 320);  // "Nein": no cache
  last_press(item_y(1));
  M_MAIN(st);
  EXPECT_TRUE(d.script_empty());
  EXPECT_EQ(st.TEMP.TIME, 0);
  EXPECT_NE(st.OPTIONS.STOPPED, 0);
  EXPECT_EQ(st.OPTIONS.STARTED, 1);
  EXPECT_EQ(st.OBJECTS[2].X, st.OBJECTS[2].X0);
  EXPECT_EQ(st.kit.width(), 1024);
  EXPECT_EQ(st.kit.height(), 768);
  // The far corner exists only in the larger mode and must carry the chosen background.
  EXPECT_EQ(st.kit.GETPIXEL(1023, 767), 3);
  EXPECT_TRUE(st.LOGTEXT.is_open());
}

TEST_F(MainMenuTest, RestartRefillsTheTrailsEvenWithKeepCacheAndSaysRestart) {
  run_a_little();
  st.OPTIONS.KEEPCACHE = 1;
  // No body has this coordinate, so an entry the restart fails to refill is noticed.
  for (std::int32_t i = 1; i <= CACHEMAX; ++i) st.CACHE[i].X = 1e30L;
  EXPECT_EQ(once(item_y(1)), Screen::End);
  EXPECT_EQ(st.TEMP.MESSAGE, "restart");
  EXPECT_EQ(st.OPTIONS.STARTED, 1);
  EXPECT_NE(st.OPTIONS.STOPPED, 0);
  EXPECT_EQ(st.TEMP.TIME, 0);
  const int n = st.OPTIONS.NUMOBJ;
  // The cache is cut to a whole number of rounds through the bodies. With 3 bodies, for example, a
  // maximum of 1000 would give 999.
  ASSERT_EQ(st.OPTIONS.CACHESIZE, CACHEMAX - CACHEMAX % n);
  for (std::int32_t i = 1; i <= st.OPTIONS.CACHESIZE; ++i) {
    // The entries go round the bodies in order: entry 1 belongs to body 1, entry n to body n and
    // entry n + 1 to body 1 again.
    const BODY& b = st.OBJECTS[(i - 1) % n + 1];
    ASSERT_EQ(st.CACHE[i].X, b.X0) << i;
    ASSERT_EQ(st.CACHE[i].Y, b.Y0) << i;
  }
}

TEST_F(MainMenuTest, SavingSettingsThenContinuingGoesOnExactlyWhereTheRunStood) {
  run_a_little();
  // Compared exactly later, since neither the save nor continuing may reset the run or step it.
  const real t = st.TEMP.TIME, x = st.OBJECTS[3].X;
  const auto steps = st.TEMP.STEPNO;
  d.click(400, item_y(5));
  retype(d, "neu.in3");
  EXPECT_EQ(main_menu(st), Screen::Main);
  EXPECT_EQ(once(item_y(2)), Screen::End);
  EXPECT_EQ(std::filesystem::file_size("neu.in3"), std::uintmax_t(kSettingsBytes));
  EXPECT_EQ(st.TEMP.TIME, t);
  EXPECT_EQ(st.TEMP.STEPNO, steps);
  EXPECT_EQ(st.OBJECTS[3].X, x);
  EXPECT_EQ(st.OPTIONS.STARTED, 1);
}

TEST_F(MainMenuTest, SavingTheScenarioWithItsTrailsWritesBothFiles) {
  d.click(400, item_y(8));
  retype(d, "neu.sc3");
  // "Ja" opens a second dialog, for the cache file, so one pass through the menu takes two names.
  d.click(400, 280);  // "Ja"
  retype(d, "neu.cc3");
  EXPECT_EQ(main_menu(st), Screen::Main);
  EXPECT_TRUE(d.script_empty());
  EXPECT_EQ(std::filesystem::file_size("neu.sc3"), std::uintmax_t(st.OPTIONS.NUMOBJ) * kBodyBytes);
  EXPECT_EQ(std::filesystem::file_size("neu.cc3"),
            std::uintmax_t(st.OPTIONS.CACHESIZE) * kPointBytes);
}

// --- a file action that fails shows "Fehler" and the run goes on unchanged

TEST_F(MainMenuTest, MissingScenarioShowsFehlerAndLeavesTheRunAsItStood) {
  run_a_little();
  const real t = st.TEMP.TIME, x = st.OBJECTS[2].X;
  const auto n = st.OPTIONS.NUMOBJ;
  // The script has no answer for a cache question. If one appeared, it would take the press meant
  // for the error screen.
  d.click(400, item_y(7));
  retype(d, "fehlt.sc3");
  dismiss_error();
  EXPECT_EQ(main_menu(st), Screen::Main);
  EXPECT_TRUE(d.script_empty());  // no question about the cache
  EXPECT_TRUE(error_screen_shown());
  EXPECT_EQ(st.TEMP.TIME, t);
  EXPECT_EQ(st.OBJECTS[2].X, x);
  EXPECT_EQ(st.OPTIONS.NUMOBJ, n);
  EXPECT_EQ(st.OPTIONS.STARTED, 1);
}

TEST_F(MainMenuTest, SettingsLoadOfAMissingOrEmptyNameChangesNoSettingAndRunsNoReset) {
  run_a_little();
  const real t = st.TEMP.TIME;
  const auto showcycle = st.OPTIONS.SHOWCYCLE;
  // The second round runs on the state the first one left, so a change made by either shows up.
  for (bool esc : {false, true}) {
    d.click(400, item_y(4));
    retype(d, "fehlt.in3", !esc);  // Esc passes the empty name on
    dismiss_error();
    EXPECT_EQ(main_menu(st), Screen::Main);
    EXPECT_TRUE(d.script_empty());
    EXPECT_TRUE(error_screen_shown());
    EXPECT_EQ(st.TEMP.TIME, t);
    EXPECT_EQ(st.OPTIONS.SHOWCYCLE, showcycle);
    EXPECT_EQ(st.OPTIONS.LOGNAME, "menu.log");
  }
}

TEST_F(MainMenuTest, SettingsWhoseLogCannotBeCreatedLoadAndTheRunGoesOnWithoutLog) {
  // The file gets a log name in a folder that does not exist and a cycle of 77. Both settings are
  // then put back, so the 77 seen later can only come from the file.
  st.OPTIONS.LOGNAME = "kein/ordner/x.log";
  st.OPTIONS.SHOWCYCLE = 77;
  save_settings(st, "ohnelog.in3");
  st.OPTIONS.LOGNAME = "menu.log";
  st.OPTIONS.SHOWCYCLE = 10;
  run_a_little();
  d.click(400, item_y(4));
  retype(d, "ohnelog.in3");
  dismiss_error();
  EXPECT_EQ(main_menu(st), Screen::Main);
  EXPECT_TRUE(d.script_empty());
  EXPECT_TRUE(error_screen_shown());
  EXPECT_EQ(st.OPTIONS.SHOWCYCLE, 77);
  EXPECT_EQ(st.TEMP.TIME, 0);  // the reset ran
  // The settings were loaded and the run reset before the log failed, unlike a load that finds no
  // file and leaves the run alone.
  EXPECT_EQ(st.OPTIONS.STARTED, 0);
  EXPECT_FALSE(st.LOGTEXT.is_open());
}

TEST_F(MainMenuTest, ScenarioSaveThatCannotBeWrittenShowsFehlerAndAsksNothing) {
  // A directory of that name makes opening the file for writing fail.
  std::filesystem::create_directory("ordner");
  d.click(400, item_y(8));
  retype(d, "ordner");
  dismiss_error();
  EXPECT_EQ(main_menu(st), Screen::Main);
  EXPECT_TRUE(d.script_empty());
  EXPECT_TRUE(error_screen_shown());
  EXPECT_TRUE(std::filesystem::is_directory("ordner"));
}

TEST_F(MainMenuTest, MissingCacheAfterJaShowsFehlerWithTheScenarioLoaded) {
  save_scenario(st, "zwei.sc3");
  run_a_little();
  d.click(400, item_y(7));
  retype(d, "zwei.sc3");
  d.click(400, 260);  // "Ja"
  retype(d, "fehlt.cc3");
  dismiss_error();
  EXPECT_EQ(main_menu(st), Screen::Main);
  EXPECT_TRUE(d.script_empty());
  EXPECT_TRUE(error_screen_shown());
  EXPECT_EQ(st.TEMP.TIME, 0);
  EXPECT_EQ(st.OPTIONS.STARTED, 0);
}

TEST_F(MainMenuTest, LogThatCannotBeCreatedAtStartShowsFehlerAndTheRunStartsWithoutLog) {
  st.OPTIONS.LOGNAME = "kein/ordner/x.log";
  // On a dark background, white in quantity can only come from an error screen that was left
  // standing.
  st.OPTIONS.BGCOLOR = 0;
  d.click(400, item_y(1));
  dismiss_error();
  EXPECT_EQ(main_menu(st), Screen::End);
  EXPECT_TRUE(d.script_empty());
  EXPECT_EQ(st.OPTIONS.STARTED, 1);
  EXPECT_FALSE(st.LOGTEXT.is_open());
  const int w = st.kit.width(), h = st.kit.height();
  // The error screen is almost wholly white; the limit leaves room for what the simulation screen
  // itself draws in that colour.
  EXPECT_LT(count_colour(st.kit, 0, 0, w - 1, h - 1, 255), 1000);  // the error screen is gone
}

}  // namespace
