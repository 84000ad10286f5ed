// The energy options: two check switches and their limits in percent.
#include "sub_menus_check.h"

namespace {

using namespace sub_menus_check;

// The two switches start opposite, so the table sees one turn off and the other turn on. The
// limits differ from each other and the deviations are non-zero, so a value written to the wrong
// field shows up.
Menu energy_menu() {
  return {M_ENERG,
          "Energie-Check",
          295,
          170,
          {"W-Check ist an", "W-Grenze (%)", "W(act)-Check ist aus", "W(act)-Grenze (%)",
           "zur\x81"
           "ck"},
          [](State& st) {
            st.OPTIONS.WCHECK = 1;
            st.OPTIONS.WACTCHECK = 0;
            st.OPTIONS.WLIMIT = 0.01L;
            st.OPTIONS.WACTLIMIT = 0.02L;
            st.TEMP.WDEV = 0.5L;
            st.TEMP.WACTDEV = 0.25L;
          }};
}

// Captures the wanted values by copy, since the returned check runs after this call has ended. The
// limits get a tolerance because they may have gone through percent text.
auto limits(boolean wcheck, real wlimit, boolean wactcheck, real wactlimit) {
  return [=](const State& st) {
    EXPECT_EQ(st.OPTIONS.WCHECK, wcheck);
    EXPECT_NEAR(st.OPTIONS.WLIMIT, wlimit, 1e-19L);
    EXPECT_EQ(st.OPTIONS.WACTCHECK, wactcheck);
    EXPECT_NEAR(st.OPTIONS.WACTLIMIT, wactlimit, 1e-19L);
    // The deviations are the checks' business; the menu leaves them.
    EXPECT_EQ(st.TEMP.WDEV, 0.5L);
    EXPECT_EQ(st.TEMP.WACTDEV, 0.25L);
  };
}

TEST(EnergyMenu, EachBandDoesItsAction) {
  // Bands are 40 pixels high from y 170, so 289 is the last row of the third and 290 the first of
  // the fourth. 370 lies just below the fifth and still leads back.
  check_table(energy_menu(),
              {
                  {170, "", Screen::Energ, limits(0, 0.01L, 0, 0.02L)},
                  {210, replace_with("5"), Screen::Energ, limits(1, 0.05L, 0, 0.02L)},
                  {289, "", Screen::Energ, limits(1, 0.01L, 1, 0.02L)},
                  {290, replace_with("0.5"), Screen::Energ, limits(1, 0.01L, 0, 0.005L)},
                  {370, "", Screen::Einst, limits(1, 0.01L, 0, 0.02L)},
              });
}

TEST(EnergyMenu, LimitsAreTypedInPercentAndStoredAsFractions) {
  struct Case {
    const char* typed;
    real stored;
  };
  // Text that is not a number as a whole, such as "5 %", gives 0, as empty text does; a negative
  // limit is kept.
  const Case cases[] = {{"5", 0.05L}, {"-3", -0.03L}, {"1e2", 1}, {"5 %", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SimWorld w;
    drive(w, energy_menu(), 210, replace_with(c.typed));
    EXPECT_NEAR(w.st.OPTIONS.WLIMIT, c.stored, 1e-19L);
  }
}

TEST(EnergyMenu, EscKeepsTheLimitThroughItsPercentText) {
  SimWorld w;
  drive(w, energy_menu(), 210, replace_with("5"));
  // The second visit works on the state the first one left, so Esc meets 0.05 and not the 0.01 of
  // the setup.
  w.display.click(400, 210).text(kEsc);
  EXPECT_EQ(M_ENERG(w.st), Screen::Energ);
  EXPECT_NEAR(w.st.OPTIONS.WLIMIT, 0.05L, 1e-20L);
}

}  // namespace
