// The keyboard commands of vlm3d: the key table in both letter cases, the codes without a
// command, the view keys against hand-worked frames, and the prompts with their answers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sim/run/program_world.h"
#include "sim/screens/key_dispatch.h"
#include "support/key_table.h"

using namespace sim::d3;
using namespace std::string_literals;
using testing_support::add_both_cases;
using testing_support::erase;
using testing_support::KeyCase;
using testing_support::RunWorld;

namespace {

constexpr real kTol = 1e-15L;

void expect_point(const POINT3& p, real x, real y, real z) {
  EXPECT_NEAR(p.X, x, kTol);
  EXPECT_NEAR(p.Y, y, kTol);
  EXPECT_NEAR(p.Z, z, kTol);
}

// At namespace scope, so the check functions in the table can use them without a capture.
const real c = std::cos(0.1L), s = std::sin(0.1L);  // TURNSTEP 0.1

// Both cases of every letter command; the other commands are single codes.
std::vector<KeyCase> key_cases() {
  // Each case gives a name, the typed bytes, the LASTKEY and MESSAGE expected afterwards and,
  // where needed, a check of the state. "before" means the key leaves the message alone. An
  // extended key is a zero byte and its scan code; the s suffix keeps that zero, which would
  // otherwise end the string.
  std::vector<KeyCase> cases = {
      {"Up", "\0H"s, ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOS, 0, 0, 1e11L); }},
      {"Down", "\0P"s, ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOS, 0, 0, -1e11L); }},
      {"PgUp", "\0I"s, ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOS, 0, 1e11L, 0); }},
      {"PgDn", "\0Q"s, ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOS, 0, -1e11L, 0); }},
      {"Right", "\0M"s, ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOS, 1e11L, 0, 0); }},
      {"Left", "\0K"s, ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOS, -1e11L, 0, 0); }},
      {"1", "1", ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOINTS[1], c, s, 0); }},
      {"3", "3", ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOINTS[1], c, -s, 0); }},
      {"6", "6", ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOINTS[1], c, 0, s); }},
      {"4", "4", ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOINTS[1], c, 0, -s); }},
      {"2", "2", ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOINTS[2], 0, c, s); }},
      {"8", "8", ' ', "before",
       [](const State& st) { expect_point(st.TEMP.VIEWPOINTS[2], 0, c, -s); }},
      {"End", "\0O"s, ' ', "all turned back"},
      {"Home", "\0G"s, ' ', "position 1"},
      {"+", "+", ' ', "angle:  5.333E-0001"},
      {"-", "-", ' ', "angle:  1.659E+0000"},
  };
  std::vector<KeyCase> letters = testing_support::common_letter_cases();
  // The first character is the command and the rest answers its prompt. Where a value is already
  // in the field, erase removes it first, and Enter ends the entry; the j/n question of T takes a
  // single key.
  letters.insert(letters.end(),
                 {
                     {"O", "o10\r", ' ', "center Sonne"},
                     {"V", "v3\r", 'v', "view info about Erde",
                      [](const State& st) { EXPECT_EQ(st.OPTIONS.INFOOBJ, 3); }},
                     {"Z", "z" + erase + "0.5\r", ' ', "angle:  5.000E-0001",
                      [](const State& st) { EXPECT_EQ(st.OPTIONS.ANGLE, 0.5L); }},
                     {"M", "m" + erase + "7\r", 'm', "enter new movestep-size:",
                      [](const State& st) { EXPECT_EQ(st.OPTIONS.MOVESTEP, 7); }},
                     {"A", "a" + erase + "0.25\r", 'a', "enter new turnstep-size:",
                      [](const State& st) { EXPECT_EQ(st.OPTIONS.TURNSTEP, 0.25L); }},
                     {"T", "tn", 'n', "use time-check (j/n):",
                      [](const State& st) {
                        EXPECT_FALSE(st.OPTIONS.TCHECK);
                        EXPECT_EQ(st.TEMP.TSTOP, 77);
                      }},
                 });
  add_both_cases(cases, letters);
  // Codes without a command stay in LASTKEY: digits 0 5 7 9, unused letters, 123 and above,
  // and extended keys outside the table (their scan code).
  for (std::uint8_t code : {'0', '5', '7', '9', 'x', 'Q', '{', '\x80', '\xff', '\r'})
    cases.push_back({"no command", std::string(1, static_cast<char>(code)), code, "before"});
  // 82 and 83 are also the character codes of R and S, which are commands when typed. The zero
  // byte in front must keep the two apart, or an extended key would restart or start the run.
  for (std::uint8_t scan : {59, 82, 83})
    cases.push_back({"extended without command", "\0"s + static_cast<char>(scan), scan, "before"});
  return cases;
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, LeavesItsMessageAndLastKey) {
  RunWorld w;
  w.st.TEMP.MESSAGE = "before";
  // A value that no key sets, so the case T can show that answering n leaves the old stop in
  // place.
  w.st.TEMP.TSTOP = 77;
  // Starting point for + and −, which halve or double the tangent of half the angle:
  // 2·atan(tan(0.5) / 2) = 0.5333 and 2·atan(2·tan(0.5)) = 1.659.
  w.st.OPTIONS.ANGLE = 1;
  testing_support::expect_key_case(w, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllKeys, KeyTable, ::testing::ValuesIn(key_cases()));

TEST(Keys, NoKeyWaitingDoesNothing) {
  RunWorld w;
  w.st.TEMP.LASTKEY = 27;
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.LASTKEY, 27);
}

TEST(Keys, PlusAndMinusFromAQuarterTurn) {
  RunWorld w;
  w.st.OPTIONS.ANGLE = std::numbers::pi_v<real> / 2;
  w.display.key('+');
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "angle:  9.273E-0001");
  // Half of π/2 has tangent 1, so + gives 2·atan(0.5) = 0.9273 and − gives 2·atan(2) = 2.214. The
  // arctangent keeps the result below π however often − is pressed.
  EXPECT_NEAR(w.st.OPTIONS.ANGLE, 2 * std::atan(0.5L), kTol);
  w.st.OPTIONS.ANGLE = std::numbers::pi_v<real> / 2;
  w.display.key('-');
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "angle:  2.214E+0000");
  EXPECT_NEAR(w.st.OPTIONS.ANGLE, 2 * std::atan(2.0L), kTol);
}

class InvalidBody : public ::testing::TestWithParam<std::tuple<char, std::string>> {};

TEST_P(InvalidBody, ChangesNothingAndKeepsTheKey) {
  RunWorld w;
  const auto [key, answer] = GetParam();
  // A mark on the screen: it survives only if the refused command does not clear the picture.
  w.kit.PUTPIXEL(5, 500, 33);
  const real x = w.st.OBJECTS[1].X;
  w.display.key(key).text(answer).key('\r');
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "not a valid object");
  EXPECT_EQ(w.st.TEMP.LASTKEY, key);
  // INFOOBJ is what V would change and the position what O would shift, so these two checks cover
  // both keys.
  EXPECT_EQ(w.st.OPTIONS.INFOOBJ, 1);
  EXPECT_EQ(w.st.OBJECTS[1].X, x);
  EXPECT_EQ(w.kit.GETPIXEL(5, 500), 33) << "no clear";
}

// The numbers just outside 1 to 10, one that is not whole, and an empty entry, each with both
// commands: eight cases.
INSTANTIATE_TEST_SUITE_P(Answers, InvalidBody,
                         ::testing::Combine(::testing::Values('o', 'V'),
                                            ::testing::Values("0", "11", "1.5", "")));

TEST(Keys, CentringPutsTheBodyOnTheEyeAndTheEyeOnTheBody) {
  RunWorld w;
  // Copied before the key, because centring shifts the positions in OBJECTS.
  const BODY erde = w.st.OBJECTS[3];
  w.display.text("O3\r");
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "center Erde");
  EXPECT_EQ(w.st.OBJECTS[3].X, 0);
  EXPECT_EQ(w.st.OBJECTS[3].Y, 0);
  EXPECT_EQ(w.st.OBJECTS[3].Z, 0);
  EXPECT_EQ(w.st.OBJECTS[3].VX, erde.VX) << "velocities are not shifted";
  // The frame was still the absolute one, so the eye ends at the start position of the body.
  EXPECT_EQ(w.st.TEMP.VIEWPOS.X, erde.X0);
  EXPECT_EQ(w.st.TEMP.VIEWPOS.Y, erde.Y0);
  EXPECT_EQ(w.st.TEMP.VIEWPOS.Z, erde.Z0);
  // Entry 3 is the first trail point of body 3, its start position, so it moves to 0 together with
  // the body. Left in place, the trail would part from the bodies.
  EXPECT_EQ(w.st.CACHE[3].X, 0) << "the trail moves with the bodies";
}

// Moves of a few kilometres keep the carried unit tips exact enough to recover the angles.
TEST(Keys, EndTurnsTheAxesBackAndKeepsTheEye) {
  RunWorld w;
  w.st.OPTIONS.MOVESTEP = 3000;
  // 72 is the scan code of Up, the H in the table above; 79 below is End. One KEYCHECK handles one
  // command, hence three calls.
  w.display.key('6').ext(72).key('2');
  for (int i = 0; i < 3; ++i) KEYCHECK(w.st);
  const POINT3 eye = w.st.TEMP.VIEWPOS;
  w.display.ext(79);
  KEYCHECK(w.st);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "all turned back");
  for (real a : w.st.TEMP.VIEWANGLES) EXPECT_NEAR(a, 0, 1e-12L);
  // Shows that the eye had really left the origin, without which the comparisons after it would
  // say little.
  EXPECT_NE(eye.Z, 0);
  EXPECT_NEAR(w.st.TEMP.VIEWPOS.X, eye.X, 1e-6L);
  EXPECT_NEAR(w.st.TEMP.VIEWPOS.Y, eye.Y, 1e-6L);
  EXPECT_NEAR(w.st.TEMP.VIEWPOS.Z, eye.Z, 1e-6L);
}

TEST(Keys, HomeReturnsToTheAbsoluteFrame) {
  RunWorld w;
  w.st.OPTIONS.MOVESTEP = 3000;
  w.display.key('6').ext(72).key('2').ext(77);
  // Four commands, one for each call: a turn, a move, another turn and a move to the right. Home
  // (71) then has to undo them all.
  for (int i = 0; i < 4; ++i) KEYCHECK(w.st);
  w.display.ext(71);
  KEYCHECK(w.st);
  const BODY& b = w.st.OBJECTS[5];
  EXPECT_EQ(w.st.TEMP.MESSAGE, "position 1");
  // The tolerance is relative to the start value, since turning and shifting there and back leaves
  // rounding errors that grow with the size of the coordinate.
  EXPECT_NEAR(b.X, b.X0, std::abs(b.X0) * 1e-13L);
  EXPECT_NEAR(b.Y, b.Y0, std::abs(b.Y0) * 1e-13L);
  EXPECT_NEAR(b.VZ, b.VZ0, std::abs(b.VZ0) * 1e-13L);
  expect_point(w.st.TEMP.VIEWPOS, 0, 0, 0);
}

TEST(Keys, QuestionsWaitForLowerCaseJOrN) {
  RunWorld w;
  // One KEYCHECK goes through the whole dialogue. The question passes over J, N, Enter and Escape
  // until j comes; 250 then answers the prompt for the stop.
  w.display.text("TJN\r\x1bj").text("250\r");
  KEYCHECK(w.st);
  EXPECT_TRUE(w.st.OPTIONS.TCHECK);
  EXPECT_EQ(w.st.TEMP.TSTOP, 250);
  EXPECT_EQ(w.st.TEMP.LASTKEY, 'j');
  EXPECT_EQ(w.st.TEMP.MESSAGE, "enter next time-check-stop:");

  w.display.text("tj\r");  // Enter on the empty field
  KEYCHECK(w.st);
  // An empty entry counts as 0 and replaces the 250 set before.
  EXPECT_EQ(w.st.TEMP.TSTOP, 0);
}

TEST(Keys, EnergyChecksAskBothQuestionsAndTakePercentages) {
  RunWorld w;
  // The backspaces clear the pre-filled limit. The 5 is a percentage and is stored as 5 / 100 =
  // 0.05.
  w.display.text("EJN\r\x1bj").text("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b5\r");
  w.display.text("j\x1b");  // the second limit keeps its pre-filled value
  KEYCHECK(w.st);
  EXPECT_TRUE(w.st.OPTIONS.WCHECK);
  EXPECT_EQ(w.st.OPTIONS.WLIMIT, 0.05L);
  EXPECT_TRUE(w.st.OPTIONS.WACTCHECK);
  // Escape ends the second entry without a change, so the limit stays at 2 percent.
  EXPECT_NEAR(w.st.OPTIONS.WACTLIMIT, 0.02L, 1e-18L);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "energy options are changed");
}

TEST(Keys, RestartLeavesTheRunStoppedStartedAtTimeZero) {
  RunWorld w;
  w.st.OPTIONS.STOPPED = 0;
  // Five steps move the time, the step number and the bodies away from the start, so the restart
  // has something to put back.
  for (int i = 0; i < 5; ++i) STEP(w.st);
  w.display.key('r');
  KEYCHECK(w.st);
  EXPECT_TRUE(w.st.OPTIONS.STOPPED);
  EXPECT_TRUE(w.st.OPTIONS.STARTED);
  EXPECT_EQ(w.st.TEMP.TIME, 0);
  EXPECT_EQ(w.st.TEMP.STEPNO, 1);
  EXPECT_EQ(w.st.TEMP.MESSAGE, "restart");
  EXPECT_EQ(w.st.TEMP.LASTKEY, ' ');
  EXPECT_EQ(w.st.OBJECTS[1].X, w.st.OBJECTS[1].X0);
  // The restart has to open the log again as well, or the new run would go unrecorded.
  EXPECT_TRUE(w.st.LOGTEXT.is_open());
}

TEST(Keys, RestartWithALogThatCannotBeMadeShowsTheErrorAndRunsOn) {
  RunWorld w;
  w.st.OPTIONS.LOGNAME = "no-such-folder/run.log";
  w.display.key('R');
  KEYCHECK(w.st);
  // rfind from position 0 tests only the beginning of the message. KEYCHECK catches the error and
  // shows it instead of passing it on, so the program stays alive.
  EXPECT_EQ(w.st.TEMP.MESSAGE.rfind("Runtime error 3", 0), 0u) << w.st.TEMP.MESSAGE;
  EXPECT_FALSE(w.st.LOGTEXT.is_open());
  EXPECT_TRUE(w.st.OPTIONS.STARTED);
  // A restart leaves the run stopped, so it is set going before the step; STEPNO then goes from 1
  // to 2.
  w.display.key('s');
  KEYCHECK(w.st);
  STEP(w.st);  // no log, and the run goes on
  EXPECT_EQ(w.st.TEMP.STEPNO, 2);
}

}  // namespace
