// The settings branch: the settings menu, graphics, resolution and the miscellaneous menu.
#include <cstdint>
#include <limits>

#include "sim/menus/main_menu.h"
#include "sim/program_interface.h"
#include "sub_menus_check.h"

namespace {

using namespace sub_menus_check;

// The literal is split because a hex escape takes in as many hex digits as follow it: in one
// piece, the c of "ck" would join \x81 and make a different, oversized character code.
// "Aufl\x94sung" needs no split, since s is not a hex digit.
const std::string kBack =
    "zur\x81"
    "ck";

TEST(SettingsMenu, EachBandOpensItsMenu) {
  const Menu menu{
      M_EINST,
      "Einstellungen",
      300,
      170,
      {"Grafik", "Rechen-Optionen", "Energie-Optionen", "LOG-Datei", "Sonstiges", kBack}};
  // Bands are 40 pixels high from y 170, so the presses probe their edges: 249 is the last row of
  // band 2 (210 to 249) and 250 the first of band 3. Six bands end at 170 + 6·40 = 410, and a
  // press on that closing row still counts as the last item.
  check_table(menu, {
                        {170, "", Screen::Grafik},
                        {249, "", Screen::Rechen},
                        {250, "", Screen::Energ},
                        {300, "", Screen::Log},
                        {369, "", Screen::Sonst},
                        {410, "", Screen::Main},
                    });
}

// Builds a new Menu on each call, so a test may change its labels or setup without affecting
// another test.
Menu graphics_menu() {
  return {M_GRAFIK,
          "Grafik",
          350,
          170,
          {"Aufl\x94sung", "bgcolor", "Panel ist an", "All Pixel ist aus", "Pixel pro Sekunde",
           "Show-Zyklus", kBack},
          [](State& st) {
            st.OPTIONS.BGCOLOR = 17;
            st.OPTIONS.PANEL = 1;
            st.OPTIONS.ALLPIXEL = 0;
            // Rate 10 at DT 0.01 gives 1 / (10·0.01) = 10 steps. PIXELSTEPS starts at 3 instead,
            // so that Enter on the unchanged rate visibly recomputes the count.
            st.OPTIONS.PIXELSPERSEC = 10;
            st.OPTIONS.PIXELSTEPS = 3;
            st.OPTIONS.SHOWCYCLE = 5;
            st.TEMP.DT = 0.01L;
            // Both counters start away from 1, because a restart sets them to 1 and would
            // otherwise go unnoticed.
            st.TEMP.PIXELCOUNT = 2;
            st.TEMP.SHOWCOUNT = 4;
          }};
}

TEST(GraphicsMenu, EachBandDoesItsAction) {
  // With seven bands from 170, y 409 is the last row of the sixth and 450 the closing row of the
  // seventh. Items that open no other menu return Screen::Grafik, so their effect on the state is
  // what tells them apart.
  check_table(
      graphics_menu(),
      {
          {190, "", Screen::Aufl},
          // Esc parses the pre-filled decimal text back: the value stays.
          {210, kEsc, Screen::Grafik, [](const State& st) { EXPECT_EQ(st.OPTIONS.BGCOLOR, 17); }},
          {270, "", Screen::Grafik, [](const State& st) { EXPECT_EQ(st.OPTIONS.PANEL, 0); }},
          {290, "", Screen::Grafik, [](const State& st) { EXPECT_EQ(st.OPTIONS.ALLPIXEL, 1); }},
          {350, kEnter, Screen::Grafik,
           [](const State& st) {
             EXPECT_EQ(st.OPTIONS.PIXELSTEPS, 10);
             EXPECT_EQ(st.TEMP.PIXELCOUNT, 1);
           }},
          {409, replace_with("9"), Screen::Grafik,
           [](const State& st) {
             EXPECT_EQ(st.OPTIONS.SHOWCYCLE, 9);
             EXPECT_EQ(st.TEMP.SHOWCOUNT, 1);
           }},
          {450, "", Screen::Einst},
      });
}

TEST(GraphicsMenu, PanelSwitchShowsTheOtherLabelNextTime) {
  SimWorld w;
  Menu menu = graphics_menu();
  // The setup runs inside drive, so the panel is on when the menu is drawn, and this press
  // switches it off.
  drive(w, menu, 250, "");
  w.display.click(400, 250);
  // The routine is called directly, not through drive, which would run the setup again and turn
  // the panel back on before the menu is drawn.
  EXPECT_EQ(M_GRAFIK(w.st), Screen::Grafik);
  menu.labels[2] = "Panel ist aus";
  // The picture dates from before the second press took effect: it still reads "Panel ist aus"
  // although that press has already set PANEL back to 1.
  EXPECT_TRUE(shows_menu(w, menu.title, menu.title_x, menu.top, menu.labels));
  EXPECT_EQ(w.st.OPTIONS.PANEL, 1);
}

struct PlotRateCase {
  const char* typed;
  sim::SIM_NS::real dt;  // s
  std::int32_t steps;
};

TEST(GraphicsMenu, PlotRateSetsStepCountAndRestartsCounter) {
  // The expected count is 1 / (rate · dt), rounded to the nearest whole number with halves going
  // to the even one. For rate 2 and dt 0.2 that is 1 / 0.4 = 2.5, hence 2.
  const PlotRateCase cases[] = {
      {"10", 0.01L, 10},
      {"5", 0.5L, 1},       // 1 / 2.5 rounds to 0, which becomes 1
      {"-10", 0.01L, -10},  // a negative count stands
      {"2", 0.2L, 2},       // 2.5 rounds to the even 2
      // No step count exists for a zero rate: it saturates, so the cadence never fires.
      {"0", 0.01L, std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SimWorld w;
    Menu menu = graphics_menu();
    // A copy is needed: the new setup replaces menu.setup, so calling menu.setup from within it
    // would recurse without end. The copy also has to outlive the drive call, as the lambda holds
    // it by reference.
    const auto base = menu.setup;
    menu.setup = [&](State& st) {
      base(st);
      st.TEMP.DT = c.dt;
      st.TEMP.PIXELCOUNT = 7;
    };
    drive(w, menu, 330, replace_with(c.typed));
    EXPECT_EQ(w.st.OPTIONS.PIXELSTEPS, c.steps);
    EXPECT_EQ(w.st.TEMP.PIXELCOUNT, 1);
  }
}

struct IntCase {
  const char* typed;
  std::int32_t stored;
};

TEST(GraphicsMenu, ShowCycleAndBackgroundStoreWhatIsTyped) {
  // Text that is not a plain whole number stores 0, even when it starts with digits or is a valid
  // real such as 1E3. The setup's value of 5 makes that 0 distinct from an edit that was ignored.
  const IntCase show_cycles[] = {{"abc", 0}, {"2.5", 0}, {"1E3", 0}, {"-4", -4}, {"250", 250}};
  for (const auto& c : show_cycles) {
    SCOPED_TRACE(std::string("Show-Zyklus ") + c.typed);
    SimWorld w;
    drive(w, graphics_menu(), 370, replace_with(c.typed));
    EXPECT_EQ(w.st.OPTIONS.SHOWCYCLE, c.stored);
    // The counter restarts whatever was typed, including text that ends up as 0.
    EXPECT_EQ(w.st.TEMP.SHOWCOUNT, 1);
  }
  // Outside the palette's range the colour is kept as typed; the kit draws its low 8 bits.
  const IntCase colours[] = {{"300", 300}, {"-1", -1}, {"7x", 0}, {"65537", 1}};
  for (const auto& c : colours) {
    SCOPED_TRACE(std::string("bgcolor ") + c.typed);
    SimWorld w;
    drive(w, graphics_menu(), 210, replace_with(c.typed));
    EXPECT_EQ(w.st.OPTIONS.BGCOLOR, c.stored);
  }
}

// The cases fill this by position, so the member order matters. In the four menu modes xoffset
// centres an 800 pixel wide area: (1280 − 800) / 2 = 240.
struct Mode {
  std::int16_t resolution, width, height, xoffset;
};

TEST(ResolutionMenu, EachModeIsRecordedAndBackChangesNothing) {
  const Mode before{2, 1024, 768, 112};
  const Menu menu{M_AUFL,
                  "Aufl\x94sung",
                  315,
                  170,
                  {"800x600", "1024x768", "1280x1024", "1600x1200", kBack},
                  [&](State& st) {
                    st.OPTIONS.RESOLUTION = before.resolution;
                    st.OPTIONS.SCREENW = before.width;
                    st.OPTIONS.SCREENH = before.height;
                    st.OPTIONS.XOFFSET = before.xoffset;
                  }};
  // Returns a check to be run later by check_table. The mode is captured by value because the
  // parameter m is gone once this outer lambda returns.
  auto is = [](Mode m) {
    return [m](const State& st) {
      EXPECT_EQ(st.OPTIONS.RESOLUTION, m.resolution);
      EXPECT_EQ(st.OPTIONS.SCREENW, m.width);
      EXPECT_EQ(st.OPTIONS.SCREENH, m.height);
      EXPECT_EQ(st.OPTIONS.XOFFSET, m.xoffset);
      // The menu only records the mode; the screen stays in the menu mode.
      EXPECT_EQ(st.kit.width(), 800);
      EXPECT_EQ(st.kit.height(), 600);
    };
  };
  // Row 329 is the last of the fourth band (290 to 329), and 370 is the closing row of the fifth,
  // whose check expects the values from the setup.
  check_table(menu, {
                        {170, "", Screen::Grafik, is({1, 800, 600, 0})},
                        {230, "", Screen::Grafik, is({2, 1024, 768, 112})},
                        {250, "", Screen::Grafik, is({3, 1280, 1024, 240})},
                        {329, "", Screen::Grafik, is({4, 1600, 1200, 400})},
                        {370, "", Screen::Grafik, is(before)},
                    });
}

TEST(MiscellaneousMenu, EachValueBandEditsItsField) {
  // The plane has a zoom where space has its perspective angle.
  const std::string third = DIM == 3 ? "angle [rad]" : "zoom";
  const Menu menu{M_SONST,
                  "Sonstiges",
                  320,
                  170,
                  {"movestep [m]", "turnstep [rad]", third, kBack},
                  [](State& st) {
                    // Four different start values, so an edit that lands in the wrong field is
                    // noticed.
                    st.OPTIONS.MOVESTEP = 1;
                    st.OPTIONS.TURNSTEP = 2;
                    st.OPTIONS.ANGLE = 3;
                    st.OPTIONS.ZOOM = 4;
                  }};
  // Each check compares all four fields, which proves the edited one and also that the other three
  // kept their values.
  auto fields = [](real move, real turn, real angle, real zoom) {
    return [=](const State& st) {
      EXPECT_EQ(st.OPTIONS.MOVESTEP, move);
      EXPECT_EQ(st.OPTIONS.TURNSTEP, turn);
      EXPECT_EQ(st.OPTIONS.ANGLE, angle);
      EXPECT_EQ(st.OPTIONS.ZOOM, zoom);
    };
  };
  // The third band edits ANGLE in space and ZOOM in the plane. Typing 8 must therefore give angle
  // 8 and zoom 4 in space, but angle 3 and zoom 8 in the plane.
  const bool space = DIM == 3;
  check_table(
      menu, {
                {170, replace_with("1.5E11"), Screen::Sonst, fields(1.5E11L, 2, 3, 4)},
                {249, replace_with("0.25"), Screen::Sonst, fields(1, 0.25L, 3, 4)},
                {260, replace_with("8"), Screen::Sonst, fields(1, 2, space ? 8 : 3, space ? 4 : 8)},
                {330, "", Screen::Einst, fields(1, 2, 3, 4)},
            });
}

// Through the whole branch from the main menu: the mode chosen is the one the run starts in.
TEST(ResolutionMenu, NextStartRunsInTheChosenMode) {
  // Declared before the world so that it is destroyed after it.
  testing_support::ScratchDir dir;
  SimWorld w;
  w.menu_mode();
  State& st = w.st;
  st.OPTIONS.NUMOBJ = 2;
  st.OPTIONS.LOGNAME = "nav.log";
  st.OPTIONS.RESOLUTION = 1;
  st.OPTIONS.SCREENW = 800;
  st.OPTIONS.SCREENH = 600;
  // Einstellungen, Grafik, Auflösung, 1280x1024, zurück, zurück, Simulation starten.
  for (int y : {190, 190, 190, 260, 430, 390, 100}) w.display.click(400, y);
  // This one call uses up all seven queued presses, passing through the sub-menus and back. Their
  // positions can all be given in 800x600 coordinates because choosing a mode does not yet switch
  // the screen.
  M_MAIN(st);
  EXPECT_EQ(st.OPTIONS.XOFFSET, 240);
  EXPECT_EQ(st.kit.width(), 1280);
  EXPECT_EQ(st.kit.height(), 1024);
  EXPECT_EQ(st.OPTIONS.STARTED, 1);
  // The panel and its message line follow the mode: shifted 240 pixels right.
  st.OPTIONS.PANEL = 1;
  st.OPTIONS.STOPPED = 1;
  SHOW(st);
  const int message_x = DIM == 3 ? 10 : 45;
  // The same spot is tested with and without the offset: the first check finds the shifted
  // message, the second would catch one drawn at its unshifted place.
  EXPECT_EQ(st.kit.GETPIXEL(240 + message_x, 90), 20);
  EXPECT_NE(st.kit.GETPIXEL(message_x, 90), 20);
}

}  // namespace
