// The computation options: the time-step rule, dt or the rule's factor, and the cadences that
// follow dt.
#include <cmath>
#include <cstdint>
#include <limits>

#include "sim/run/physics.h"
#include "sub_menus_check.h"

namespace {

using namespace sub_menus_check;

const std::string kBack =
    "zur\x81"
    "ck";
const std::string kRule1 = "dt=const", kRule2 = "dt proportional zu r",
                  kRule3 = "dt proportional zu r\xFD", kRule4 = "dt proportional zu (1/a)";

// Two bodies `distance` apart whose pull on each other is `accel`.
void two_bodies(State& st, real distance, real accel) {
  st.OPTIONS.NUMOBJ = 2;
  for (int i = 1; i <= 2; ++i) {
    BODY& b = st.OBJECTS[i];
    b.X = i == 1 ? 0 : distance;
    b.Y = b.Z = 0;
    b.MASS = accel * distance * distance / sim::SIM_NS::G;
  }
}

// Smallest distance 2 m, largest acceleration 0.5 m/s², dt 0.4 s, factors that no rule gives.
void standard(State& st) {
  two_bodies(st, 2, 0.5L);
  OPTIONSREC& o = st.OPTIONS;
  o.DTMODE = 1;
  o.SPECIALINPUT = 0;
  o.DTCONST = 0.3L;
  o.TPROR = o.TPROR2 = o.TMULTIA = 9;
  o.PIXELSPERSEC = o.LOGSPERSEC = 0.5L;
  o.PIXELSTEPS = o.LOGSTEPS = 5;
  st.TEMP.DT = 0.4L;
  st.TEMP.PIXELCOUNT = st.TEMP.LOGCOUNT = 3;
}

Menu computation_menu(std::int16_t mode, boolean special, std::string rule, std::string value) {
  return {M_RECHEN,
          "Rechen-Optionen",
          280,
          170,
          {rule, special ? "Spezialeingabe ist an" : "Spezialeingabe ist aus", value, kBack},
          [=](State& st) {
            standard(st);
            st.OPTIONS.DTMODE = mode;
            st.OPTIONS.SPECIALINPUT = special;
          }};
}

TEST(ComputationMenu, BandsFollowTheRuleAndTheSpecialInput) {
  struct Case {
    std::int16_t mode;
    boolean special;
    std::string rule, value;
  };
  const Case cases[] = {
      {1, 0, kRule1, "dt [s]"},
      {3, 0, kRule3, "dt [s]"},
      {5, 0, "", "dt [s]"},
      {1, 1, kRule1, "dt [s]"},
      {2, 1, kRule2, "TproR [s/m]"},
      {3, 1, kRule3, "TproR\xFD [s/m\xFD]"},
      {4, 1, kRule4, "TmultiA [m/s]"},
      {0, 1, "", ""},
      {7, 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("DTMODE " + std::to_string(c.mode) + ", special " + std::to_string(c.special));
    check_table(computation_menu(c.mode, c.special, c.rule, c.value), {{330, "", Screen::Einst}});
  }
}

TEST(ComputationMenu, EachBandDoesItsAction) {
  check_table(
      computation_menu(1, 0, kRule1, "dt [s]"),
      {
          {170, "", Screen::Dt},
          {210, "", Screen::Rechen, [](const State& st) { EXPECT_EQ(st.OPTIONS.SPECIALINPUT, 1); }},
          {289, replace_with("0.5"), Screen::Rechen,
           [](const State& st) { EXPECT_EQ(st.TEMP.DT, 0.5L); }},
          {370, "", Screen::Einst},
      });
}

// Opens the computation menu on the standard state changed by `adjust` and presses band 3.
template <typename Adjust>
void edit_step(SimWorld& w, const std::string& keys, Adjust adjust) {
  Menu menu = computation_menu(1, 0, "", "");
  menu.setup = [&](State& st) {
    standard(st);
    adjust(st);
  };
  EXPECT_EQ(drive(w, menu, 250, keys), Screen::Rechen);
  EXPECT_TRUE(nothing_left(w));
}

TEST(ComputationMenu, FactorOfRuleTwoSetsDtAndDerivesTheOthers) {
  SimWorld w;
  edit_step(w, replace_with("0.5"), [](State& st) {
    OPTIONSREC& o = st.OPTIONS;
    o.SPECIALINPUT = 1;
    o.DTMODE = 2;
  });
  const OPTIONSREC& o = w.st.OPTIONS;
  EXPECT_EQ(w.st.TEMP.DT, 1);
  EXPECT_EQ(o.DTCONST, 1);
  EXPECT_EQ(o.TPROR, 0.5L);
  EXPECT_EQ(o.TPROR2, 0.25L);
  EXPECT_NEAR(o.TMULTIA, 0.5, 1e-15);
}

TEST(ComputationMenu, DtInRuleFourDerivesTheFactors) {
  SimWorld w;
  edit_step(w, replace_with("10"), [](State& st) { st.OPTIONS.DTMODE = 4; });
  const OPTIONSREC& o = w.st.OPTIONS;
  EXPECT_EQ(w.st.TEMP.DT, 10);
  EXPECT_EQ(o.DTCONST, 10);
  EXPECT_NEAR(o.TMULTIA, 5, 1e-14);
  EXPECT_EQ(o.TPROR, 5);
  EXPECT_EQ(o.TPROR2, 2.5L);
}

TEST(ComputationMenu, EscStillDerivesAndChoosingRuleTwoGivesTheSameFactor) {
  SimWorld w;
  edit_step(w, kEsc, [](State& st) { st.TEMP.DT = 0.3L; });
  // The pre-filled text holds 18 significant digits: dt comes back up to that rounding.
  EXPECT_NEAR(w.st.TEMP.DT, 0.3L, 1e-18L);
  const real tpror = w.st.OPTIONS.TPROR;
  EXPECT_NEAR(tpror, 0.15L, 1e-18L);
  EXPECT_NEAR(w.st.OPTIONS.TPROR2, 0.075L, 1e-18L);
  w.display.click(400, 210);
  EXPECT_EQ(M_DT(w.st), Screen::Rechen);
  EXPECT_EQ(w.st.OPTIONS.DTMODE, 2);
  EXPECT_EQ(w.st.OPTIONS.TPROR, tpror);
}

TEST(ComputationMenu, HalvingDtDoublesStepCountsAndCounters) {
  SimWorld w;
  edit_step(w, replace_with("0.01"), [](State& st) {
    OPTIONSREC& o = st.OPTIONS;
    TEMPREC& t = st.TEMP;
    t.DT = 0.02L;
    o.PIXELSPERSEC = 10;  // 5 steps a plot
    o.PIXELSTEPS = 5;
    t.PIXELCOUNT = 3;
    o.LOGSPERSEC = 5;  // 10 steps a log entry
    o.LOGSTEPS = 10;
    t.LOGCOUNT = 4;
  });
  EXPECT_EQ(w.st.OPTIONS.PIXELSTEPS, 10);
  EXPECT_EQ(w.st.TEMP.PIXELCOUNT, 6);
  EXPECT_EQ(w.st.OPTIONS.LOGSTEPS, 20);
  EXPECT_EQ(w.st.TEMP.LOGCOUNT, 8);
}

TEST(ComputationMenu, RuleOutsideTheFourEditsNothingButStillDerivesAndRefits) {
  SimWorld w;
  // No keys: an editor would wait for them and end the test.
  edit_step(w, "", [](State& st) {
    OPTIONSREC& o = st.OPTIONS;
    TEMPREC& t = st.TEMP;
    o.SPECIALINPUT = 1;
    o.DTMODE = 0;
    o.PIXELSTEPS = 10;
    t.PIXELCOUNT = 4;
    o.LOGSTEPS = 2;
    t.LOGCOUNT = 3;
  });
  const OPTIONSREC& o = w.st.OPTIONS;
  EXPECT_EQ(w.st.TEMP.DT, 0.4L);
  EXPECT_EQ(o.DTCONST, 0.4L);
  EXPECT_EQ(o.TPROR, 0.2L);
  EXPECT_EQ(o.TPROR2, 0.1L);
  EXPECT_NEAR(o.TMULTIA, 0.2, 1e-15);
  // 1 / (0.5 · 0.4) = 5 steps for both; the counters keep their share: 4 · 5/10, 3 · 5/2 = 7.5.
  EXPECT_EQ(o.PIXELSTEPS, 5);
  EXPECT_EQ(w.st.TEMP.PIXELCOUNT, 2);
  EXPECT_EQ(o.LOGSTEPS, 5);
  EXPECT_EQ(w.st.TEMP.LOGCOUNT, 8);
}

// Where a measure has no value, what would be derived from it keeps its old value; nothing traps
// and the step counts stay 32-bit.
TEST(ComputationMenu, MeasuresWithoutValueLeaveTheirDerivationsAlone) {
  {
    SCOPED_TRACE("two bodies at one place, rule 2");
    SimWorld w;
    edit_step(w, replace_with("3"), [](State& st) {
      two_bodies(st, 0, 0.5L);
      OPTIONSREC& o = st.OPTIONS;
      o.SPECIALINPUT = 1;
      o.DTMODE = 2;
    });
    const OPTIONSREC& o = w.st.OPTIONS;
    EXPECT_EQ(o.TPROR, 3);  // 0 m: dt / 0 has no value, the typed factor stays
    EXPECT_EQ(o.TPROR2, 9);
    EXPECT_EQ(w.st.TEMP.DT, 0);  // 0 m · 3 s/m
    EXPECT_TRUE(std::isfinite(o.TMULTIA));
    // A zero dt has no step count: it saturates.
    EXPECT_EQ(o.PIXELSTEPS, std::numeric_limits<std::int32_t>::max());
  }
  {
    SCOPED_TRACE("no mass, rule 4");
    SimWorld w;
    Menu menu = computation_menu(4, 1, kRule4, "TmultiA [m/s]");
    const auto base = menu.setup;
    menu.setup = [&](State& st) {
      base(st);
      st.OBJECTS[1].MASS = st.OBJECTS[2].MASS = 0;
    };
    drive(w, menu, 250, replace_with("5"));
    EXPECT_EQ(w.st.TEMP.DT, 0.4L);  // 5 / 0 has no value: dt stays
    EXPECT_EQ(w.st.OPTIONS.DTCONST, 0.4L);
    EXPECT_EQ(w.st.OPTIONS.TMULTIA, 0);  // no acceleration times dt
  }
  {
    SCOPED_TRACE("one body");
    SimWorld w;
    edit_step(w, replace_with("2"), [](State& st) { st.OPTIONS.NUMOBJ = 1; });
    EXPECT_EQ(w.st.TEMP.DT, 2);
    EXPECT_EQ(w.st.OPTIONS.TPROR, 9);
    EXPECT_EQ(w.st.OPTIONS.TPROR2, 9);
    EXPECT_EQ(w.st.OPTIONS.TMULTIA, 9);
  }
}

TEST(DtRuleMenu, EachRuleDerivesOnlyItsFactor) {
  const Menu menu{
      M_DT, "dt proportional zu ...", 270, 170, {kRule1, kRule2, kRule3, kRule4, kBack}, standard};
  auto is = [](std::int16_t mode, real tpror, real tpror2, real tmultia) {
    return [=](const State& st) {
      const OPTIONSREC& o = st.OPTIONS;
      EXPECT_EQ(o.DTMODE, mode);
      EXPECT_EQ(o.TPROR, tpror);
      EXPECT_EQ(o.TPROR2, tpror2);
      EXPECT_NEAR(o.TMULTIA, tmultia, 1e-15);
      // dt, its copy and the cadences stand until the next step.
      EXPECT_EQ(st.TEMP.DT, 0.4L);
      EXPECT_EQ(o.DTCONST, 0.3L);
      EXPECT_EQ(o.PIXELSTEPS, 5);
      EXPECT_EQ(st.TEMP.PIXELCOUNT, 3);
    };
  };
  check_table(menu, {
                        {170, "", Screen::Rechen, is(1, 9, 9, 9)},
                        {210, "", Screen::Rechen, is(2, 0.2L, 9, 9)},
                        {289, "", Screen::Rechen, is(3, 9, 0.1L, 9)},
                        {290, "", Screen::Rechen, is(4, 9, 9, 0.2)},
                        {370, "", Screen::Rechen, is(1, 9, 9, 9)},
                    });
}

}  // namespace
