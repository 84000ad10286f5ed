// The keyboard commands of vlm2d: the key table in both letter cases, the keys without a
// command, the view keys against hand-worked frames and each other, zoom and scale, O, R.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "rtl/number_text.h"
#include "sim/menus/menu_support.h"
#include "sim/program_interface.h"
#include "sim/run/main_loop.h"
#include "sim/run/program_world.h"
#include "sim/screens/key_dispatch.h"
#include "support/key_table.h"

using namespace sim::d2;
using namespace std::string_literals;
using testing_support::add_both_cases;
using testing_support::erase;
using testing_support::KeyCase;
using testing_support::RunWorld;

namespace {

// Turning the view by +0.1 takes (x, y) to (x·c − y·s, x·s + y·c), so body 1 lands on (100·s,
// −100·c).
const real c = std::cos(0.1L), s = std::sin(0.1L);  // TURNSTEP 0.1; body 1 stands at (0, −100)

// Compared exactly: in the table each shift is one addition to an origin of zero, so there is no
// rounding to allow for.
void expect_origin(const State& st, real x, real y) {
  EXPECT_EQ(st.TEMP.VIEWORIGIN.X, x);
  EXPECT_EQ(st.TEMP.VIEWORIGIN.Y, y);
}

// The view keys go in as they are, the letter commands through add_both_cases, and the codes
// without a command last. A message of "before" claims that the key left MESSAGE as KeyWorld set
// it.
std::vector<KeyCase> key_cases() {
  std::vector<KeyCase> cases = {
      {"Home", "\0G"s, ' ', "position 1"},
      {"End", "\0O"s, ' ', "all turned back"},
      {"1", "1", ' ', "before",
       [](const State& st) {
         EXPECT_EQ(st.TEMP.VIEWANGLE, 0.1L);
         // The working coordinates themselves are turned, not just the angle stored, so a turn
         // rewrites the bodies.
         EXPECT_NEAR(st.OBJECTS[1].X, 100 * s, 1e-15L);
         EXPECT_NEAR(st.OBJECTS[1].Y, -100 * c, 1e-15L);
         // Body 1 moves at (20, −15), and the same rotation gives 20·c − (−15)·s.
         EXPECT_NEAR(st.OBJECTS[1].VX, 20 * c + 15 * s, 1e-15L) << "velocities turn too";
       }},
      {"3", "3", ' ', "before",
       [](const State& st) {
         EXPECT_EQ(st.TEMP.VIEWANGLE, -0.1L);
         EXPECT_NEAR(st.OBJECTS[1].X, -100 * s, 1e-15L);
       }},
      {"6", "6", ' ', "before",
       [](const State& st) {
         // The view moves right by one MOVESTEP of 1e11, so everything in it moves left and the
         // origin with it.
         expect_origin(st, -1e11L, 0);
         EXPECT_EQ(st.OBJECTS[2].X, 134 - 1e11L);
         // With three bodies the ring ends at entry 99999, which belongs to body 3 at x = −130.
         // Checking the last entry shows that the shift reaches the whole ring.
         EXPECT_EQ(st.CACHE[99999].X, -130 - 1e11L);
         EXPECT_EQ(st.OBJECTS[2].VX, 10) << "velocities are never shifted";
       }},
      {"4", "4", ' ', "before", [](const State& st) { expect_origin(st, 1e11L, 0); }},
      {"8", "8", ' ', "before",
       [](const State& st) {
         expect_origin(st, 0, -1e11L);
         EXPECT_EQ(st.CACHE[1].Y, -100 - 1e11L);
       }},
      {"2", "2", ' ', "before", [](const State& st) { expect_origin(st, 0, 1e11L); }},
      {"+", "+", ' ', " 5.000E+0008 [m/pixel]",
       [](const State& st) {
         // Zoom doubles and the move step halves, so a step still covers 100 pixels: 1e-9 · 1e11
         // before, 2e-9 · 5e10 after. The message is the reciprocal of the zoom, 1 / 2e-9 = 5e8.
         EXPECT_EQ(st.OPTIONS.ZOOM, 2e-9L);
         EXPECT_EQ(st.OPTIONS.MOVESTEP, 5e10L);
       }},
      {"-", "-", ' ', " 2.000E+0009 [m/pixel]",
       [](const State& st) {
         EXPECT_EQ(st.OPTIONS.ZOOM, 0.5e-9L);
         EXPECT_EQ(st.OPTIONS.MOVESTEP, 2e11L);
       }},
  };
  std::vector<KeyCase> letters = testing_support::common_letter_cases();
  // Only the first character of a script changes case in add_both_cases, so each script has to
  // begin with its command letter.
  letters.insert(
      letters.end(),
      {
          {"Z", "z" + erase + "2\r", ' ', " 5.000E-0001 [m/pixel]",
           [](const State& st) {
             EXPECT_EQ(st.OPTIONS.ZOOM, 2);
             EXPECT_EQ(st.OPTIONS.MOVESTEP, 1e11L) << "Z leaves the move step";
           }},
          {"M", "m" + erase + "7\r", ' ',
           "enter new movestep-size:", [](const State& st) { EXPECT_EQ(st.OPTIONS.MOVESTEP, 7); }},
          {"A", "a" + erase + "0.25\r", ' ', "enter new turnstep-size:",
           [](const State& st) { EXPECT_EQ(st.OPTIONS.TURNSTEP, 0.25L); }},
          {"O", "o2\r", ' ', "center Objekt 2",
           [](const State& st) {
             // Body 2 stands at (134, 200). Centring subtracts that from every point, so body 1
             // goes from (0, −100) to (−134, −300) and the origin to (−134, −200).
             EXPECT_EQ(st.OBJECTS[2].X, 0);
             EXPECT_EQ(st.OBJECTS[2].Y, 0);
             EXPECT_EQ(st.OBJECTS[1].Y, -300);
             expect_origin(st, -134, -200);
             EXPECT_EQ(st.CACHE[2].X, 0) << "the trail moves along";
           }},
          {"V", "v3\r", 'v', "view info about Objekt 3",
           [](const State& st) { EXPECT_EQ(st.OPTIONS.INFOOBJ, 3); }},
          {"T", "tJN\rn", 'n', "use time-check (j/n):",
           [](const State& st) {
             // The question passes over J, N and Enter and takes only the lower-case n. Had it
             // accepted N, the last key would remain in the script and the case would fail.
             EXPECT_FALSE(st.OPTIONS.TCHECK);
             EXPECT_EQ(st.TEMP.TSTOP, 77);
           }},
          {"T yes", "tj55\r", 'j', "enter next time-check-stop:",
           [](const State& st) {
             // The 55 comes without deletions before it, so this prompt has to open with room for
             // new characters.
             EXPECT_TRUE(st.OPTIONS.TCHECK);
             EXPECT_EQ(st.TEMP.TSTOP, 55);
           }},
          {"E yes", "ej" + erase + "5\rj" + erase + "7\r", 'j', "energy options are changed",
           [](const State& st) {
             EXPECT_TRUE(st.OPTIONS.WCHECK);
             EXPECT_TRUE(st.OPTIONS.WACTCHECK);
             // The limits are typed in percent and kept as fractions: 5 becomes 0.05.
             EXPECT_EQ(st.OPTIONS.WLIMIT, 0.05L);
             EXPECT_EQ(st.OPTIONS.WACTLIMIT, 0.07L);
           }},
      });
  // Has to come before the codes below are added: they have no second letter case, and taking 32
  // from them would make other keys.
  add_both_cases(cases, letters);
  // Codes without a command stay in LASTKEY, extended keys as their scan code: the cursor keys
  // and PgUp/PgDn move nothing in the plane.
  for (std::uint8_t code : {'0', '5', '7', '9', 'x', 'Q', '{', '\x80', '\xff', '\r', '\x1b'})
    cases.push_back({"no command", std::string(1, static_cast<char>(code)), code, "before"});
  // An extended key arrives as a zero and then its scan code, and one KEYCHECK has to take both.
  // Scan code 83 is also the character S, whose command would leave "start", so the unchanged
  // message shows that the two are kept apart.
  for (std::uint8_t scan : {72, 80, 73, 81, 75, 77, 59, 82, 83})
    cases.push_back({"extended without command", "\0"s + static_cast<char>(scan), scan, "before",
                     [](const State& st) {
                       expect_origin(st, 0, 0);
                       EXPECT_EQ(st.OBJECTS[1].Y, -100);
                     }});
  return cases;
}

// The table's expected values rest on these settings: a zoom of 1e-9 for the keys + and −, and
// marker values in MESSAGE and TSTOP that show when a command left them alone.
struct KeyWorld : RunWorld {
  KeyWorld() {
    st.OPTIONS.ZOOM = 1e-9L;
    st.TEMP.MESSAGE = "before";
    st.TEMP.TSTOP = 77;
  }
  // Calls KEYCHECK until the script is used up, so one string can hold several commands; a prompt
  // takes its answer within the call of its command. Each call has to take at least one key or the
  // loop does not end.
  void press(std::string_view script) {
    display.text(script);
    while (!display.script_empty()) KEYCHECK(st);
  }
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, LeavesItsMessageAndLastKey) {
  KeyWorld w;
  // Each case gets a world of its own and a single KEYCHECK, so no case sees what another changed.
  testing_support::expect_key_case(w, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllKeys, KeyTable, ::testing::ValuesIn(key_cases()));

// What a view key may change, to compare before and after.
struct Snapshot {
  // Copies the three bodies and the used part of the ring. Entry 0 of both tables is left out, so
  // index i here stands for i + 1 in the state.
  explicit Snapshot(const State& st)
      : bodies(st.OBJECTS.begin() + 1, st.OBJECTS.begin() + 4),
        cache(st.CACHE.begin() + 1, st.CACHE.begin() + 1 + st.OPTIONS.CACHESIZE),
        origin(st.TEMP.VIEWORIGIN),
        angle(st.TEMP.VIEWANGLE) {}
  std::vector<BODY> bodies;
  std::vector<POINT2> cache;
  POINT2 origin;
  real angle;

  // The caller picks the tolerance to suit the size of the coordinates; 0 asks for exact equality.
  void expect_near(const State& st, real tol) const {
    for (int i = 0; i < 3; ++i) {
      const BODY& b = st.OBJECTS[i + 1];
      EXPECT_NEAR(b.X, bodies[i].X, tol) << "body " << i + 1;
      EXPECT_NEAR(b.Y, bodies[i].Y, tol) << "body " << i + 1;
      EXPECT_NEAR(b.VX, bodies[i].VX, tol) << "body " << i + 1;
      EXPECT_NEAR(b.VY, bodies[i].VY, tol) << "body " << i + 1;
    }
    // Samples 11 of the 99999 entries. 9973 leaves 1 when divided by 3, so the samples belong to
    // bodies 1, 2, 3, 1 and so on, and each body's trail is looked at.
    for (std::size_t i = 0; i < cache.size(); i += 9973) {
      EXPECT_NEAR(st.CACHE[i + 1].X, cache[i].X, tol) << "entry " << i + 1;
      EXPECT_NEAR(st.CACHE[i + 1].Y, cache[i].Y, tol) << "entry " << i + 1;
    }
    EXPECT_NEAR(st.TEMP.VIEWORIGIN.X, origin.X, tol);
    EXPECT_NEAR(st.TEMP.VIEWORIGIN.Y, origin.Y, tol);
    EXPECT_NEAR(st.TEMP.VIEWANGLE, angle, tol);
  }
};

class UndoingPair : public ::testing::TestWithParam<const char*> {};

TEST_P(UndoingPair, BringsEveryPointBack) {
  KeyWorld w;
  // With the settings' step of 1e11, an 80-bit real would lose the low digits of coordinates near
  // 100, far more than the 1e-13 allowed.
  w.st.OPTIONS.MOVESTEP = 50;
  w.press("16");  // start from a frame that is neither turned nor shifted back
  // Taken after the first two keys, as the pair has to lead back to this turned and shifted frame,
  // not to the start.
  const Snapshot before(w.st);
  w.press(GetParam());
  before.expect_near(w.st, 1e-13L);
}

// Each pair runs in both orders, so either key is shown to undo the other.
INSTANTIATE_TEST_SUITE_P(Pairs, UndoingPair, ::testing::Values("64", "82", "13", "46", "28", "31"));

TEST(Keys, HomeAfterAnyViewKeysGivesTheAbsoluteFrameBack) {
  KeyWorld w;
  for (int i = 0; i < 20; ++i) STEP(w.st);  // positions and velocities away from the start
  w.st.OPTIONS.MOVESTEP = 70;
  // The view is still unturned and unshifted here, so the working coordinates are the absolute
  // ones.
  const Snapshot absolute(w.st);
  // \x31 is the key 1. The four turns 1, 1, 3, 1 leave an angle of 0.2, mixed with shifts and two
  // centrings, so Home cannot succeed by undoing only the last key.
  w.press("16o3\r8\x31"s + "3\x31" + "o1\r42");
  // Without a turn left over, the checks after Home would prove little.
  ASSERT_NE(w.st.TEMP.VIEWANGLE, 0);
  w.press("\0G"s);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "position 1");
  // Angle and origin are exactly zero, so Home sets them anew; the coordinates only come back
  // within rounding.
  EXPECT_EQ(w.st.TEMP.VIEWANGLE, 0);
  EXPECT_EQ(w.st.TEMP.VIEWORIGIN.X, 0);
  EXPECT_EQ(w.st.TEMP.VIEWORIGIN.Y, 0);
  absolute.expect_near(w.st, 1e-6L);  // m: the shifts went through bodies some 1e10 m away
  real X, Y;
  RELATIVTOABSOLUT(w.st, w.st.OBJECTS[2].X, w.st.OBJECTS[2].Y, X, Y);
  EXPECT_EQ(X, w.st.OBJECTS[2].X) << "the panel's absolute values are the working ones";
  EXPECT_EQ(Y, w.st.OBJECTS[2].Y);
}

TEST(Keys, EndUndoesTheTurnAndKeepsTheShift) {
  KeyWorld w;
  w.st.OPTIONS.MOVESTEP = 50;
  w.press("6");
  // Holds the origin (−50, 0). End has to return to it, so clearing the origin as Home does would
  // fail.
  const Snapshot shifted(w.st);
  w.press("1\x31");
  w.press("\0O"s);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "all turned back");
  shifted.expect_near(w.st, 1e-13L);
}

TEST(Keys, EndWithoutATurnChangesNoCoordinateAndRedraws) {
  KeyWorld w;
  w.st.OPTIONS.MOVESTEP = 50;
  w.press("68");
  const Snapshot shifted(w.st);
  // A marker pixel: it turns to the background colour 100 only if the screen is cleared.
  w.kit.PUTPIXEL(5, 500, 33);
  w.press("\0O"s);
  // A tolerance of 0: with no turn to undo, not even a rounding error may enter the coordinates.
  shifted.expect_near(w.st, 0);
  EXPECT_EQ(w.kit.GETPIXEL(5, 500), 100) << "cleared to the background";
}

TEST(Keys, PlusThenMinusRestoresZoomAndMoveStepExactly) {
  KeyWorld w;
  // 0.3 has no exact binary form, but doubling and halving change only the exponent, so exact
  // comparison holds.
  w.st.OPTIONS.ZOOM = 0.3L;
  w.st.OPTIONS.MOVESTEP = 10;
  w.press("+");
  EXPECT_EQ(w.st.OPTIONS.MOVESTEP, 5);
  EXPECT_EQ(w.st.OPTIONS.ZOOM * w.st.OPTIONS.MOVESTEP, 0.3L * 10) << "one move step, same pixels";
  w.press("-");
  EXPECT_EQ(w.st.OPTIONS.ZOOM, 0.3L);
  EXPECT_EQ(w.st.OPTIONS.MOVESTEP, 10);
}

TEST(Keys, AZoomOfZeroShowsTheTextOfAnInfinityAndDrawsAtTheMiddle) {
  KeyWorld w;
  w.press("z" + erase + "0\r");
  EXPECT_EQ(w.st.OPTIONS.ZOOM, 0);
  // The message shows 1 / zoom, which is infinite for a zoom of 0.
  const std::string inf_text = rtl::real_text(std::numeric_limits<real>::infinity(), 12);
  EXPECT_EQ(w.st.TEMP.MESSAGE, inf_text + " [m/pixel]");
  EXPECT_EQ(w.kit.GETPIXEL(399, 300), 224) << "every point on the origin pixel, the last on top";
  // Doubling or halving 0 gives 0, so the message stays the same.
  w.press("+-");
  EXPECT_EQ(w.st.TEMP.MESSAGE, inf_text + " [m/pixel]");
}

TEST(Keys, ZoomPromptPrefilledAndEscKeepsTheValue) {
  KeyWorld w;
  w.press("z\x1b");
  EXPECT_EQ(w.st.OPTIONS.ZOOM, 1e-9L);
  // Esc leaves the pre-filled text in INPUTTEXT. It is formatted 26 wide, which is why erase holds
  // 26 deletions.
  EXPECT_EQ(w.st.TEMP.INPUTTEXT, rtl::real_text(1e-9L, 26));
}

class InvalidBody : public ::testing::TestWithParam<std::tuple<char, std::string>> {};

TEST_P(InvalidBody, ChangesNothingAndKeepsTheKey) {
  KeyWorld w;
  const auto [key, answer] = GetParam();
  w.kit.PUTPIXEL(5, 500, 33);
  w.display.key(key).text(answer).key('\r');
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "not a valid object");
  // A centring that succeeds leaves a blank in LASTKEY; a refused one keeps the command key.
  EXPECT_EQ(w.st.TEMP.LASTKEY, key);
  EXPECT_EQ(w.st.OPTIONS.INFOOBJ, 1);
  EXPECT_EQ(w.st.OBJECTS[1].Y, -100);
  EXPECT_EQ(w.st.TEMP.VIEWORIGIN.X, 0);
  EXPECT_EQ(w.kit.GETPIXEL(5, 500), 33) << "no clear";
}

// 0 and 4 lie just outside the bodies 1 to 3. "1.0" has the value of a valid number but is refused
// as a text.
INSTANTIATE_TEST_SUITE_P(Answers, InvalidBody,
                         ::testing::Combine(::testing::Values('o', 'O', 'v'),
                                            ::testing::Values("0", "4", "x", "", "1.0")));

TEST(Keys, OPutsTheBodyOnTheOriginPixel) {
  KeyWorld w;
  w.st.OPTIONS.ZOOM = 1;
  w.press("o3\r");
  EXPECT_EQ(w.kit.GETPIXEL(399, 300), 224);
  // Screen rows count downwards, so a y of −40 lies 40 rows below the origin pixel. With a zoom of
  // 1, one unit is one pixel.
  EXPECT_EQ(w.kit.GETPIXEL(399 + 130, 300 + 40), 3) << "body 1 at (130, −40) from body 3";
}

TEST(Keys, RestartLeavesTheRunUnstartedWithAFreshLog) {
  KeyWorld w;
  w.st.OPTIONS.LOGON = 1;
  w.st.OPTIONS.LOGALL = 1;
  INITLOG(w.st);
  w.press("s");
  for (int i = 0; i < 5; ++i) STEP(w.st);
  // Turns, shifts and centres the view, so that the restart has a changed frame to reset as well
  // as a changed run.
  w.press("16o2\r");
  w.press("r");
  EXPECT_EQ(w.st.TEMP.MESSAGE, "restart");
  EXPECT_EQ(w.st.TEMP.LASTKEY, ' ');
  EXPECT_TRUE(w.st.OPTIONS.STOPPED);
  EXPECT_FALSE(w.st.OPTIONS.STARTED);
  EXPECT_EQ(w.st.TEMP.TIME, 0);
  EXPECT_EQ(w.st.TEMP.VIEWANGLE, 0);
  EXPECT_EQ(w.st.TEMP.VIEWORIGIN.X, 0);
  EXPECT_EQ(w.st.OBJECTS[2].X, 134);
  EXPECT_EQ(w.st.OBJECTS[2].Y, 200);
  // The last ring entry holds body 3's starting x again, so the ring was refilled to its end.
  EXPECT_EQ(w.st.CACHE[99999].X, -130);
  // The log has to be closed before it is read, so that buffered text is on the disk.
  w.st.LOGTEXT.CLOSE();
  const std::string log = testing_support::file_text("test.log");
  EXPECT_TRUE(log.ends_with("</header>\r\n\r\n")) << "only a new header";
  // The ending alone would also fit a log with older text before the new header; the count of 19
  // lines rules that out.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4 * 3 + 7);

  // The main menu then offers a start, with continuing disabled.
  w.st.TEMP.LASTKEY = 27;
  // Queued before PASS, so that the menu finds an input to end on.
  w.display.click(400, 530);  // "Beenden"
  PASS(w.st);
  EXPECT_TRUE(testing_support::shows_text(w.kit, w.st.MENUFONT, 291, 509, 300, 100,
                                          "Simulation starten", 0, 25));
  EXPECT_TRUE(testing_support::shows_text(w.kit, w.st.MENUFONT, 291, 509, 300, 140,
                                          "Simulation fortsetzen", 187, 25));
}

TEST(Keys, AScreenshotThatCannotBeWrittenSaysSo) {
  KeyWorld w;
  // Ten deletions remove the pre-filled "screen.bmp".
  w.press("b" + std::string(10, '\b') + "no/such/dir/x.bmp\r");
  EXPECT_EQ(w.st.TEMP.MESSAGE, "image not saved");
  // Enter alone takes the pre-filled name, which is screen.bmp again: the name that failed was not
  // kept.
  w.press("b\r");
  EXPECT_EQ(w.st.TEMP.MESSAGE, "image saved");
  EXPECT_TRUE(std::ifstream("screen.bmp").good());
  EXPECT_EQ(w.st.TEMP.SHOTIMAGE, nullptr) << "the image is released";
}

}  // namespace
