// The scenario options menu and the new-scenario editor: forms typed row by row, what each row
// reads its text as, the Weiter/Fertig box, the 1000-body limit and the reset that follows.
#include <fstream>
#include <iterator>

#include "editor_support.h"
#include "sim/menus/sub_menus.h"
#include "sim/run/record_files.h"

namespace {

using namespace editor_check;

// The literal is split because a hex escape takes in all hex digits that follow, and the "c" is
// one.
const std::string kBack =
    "zur\x81"
    "ck";

std::string read_file(const std::string& name) {
  // Binary mode keeps the "\r\n" line ends the log tests look for. A file that cannot be opened
  // reads as an empty string.
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every real of body b that this build's form asks for.
std::vector<real> form_reals(const BODY& b) {
  // This function is no template, so both returns must compile in either build.
  if constexpr (DIM == 3) return {b.X, b.Y, b.Z, b.VX, b.VY, b.VZ, b.MASS};
  return {b.X, b.Y, b.VX, b.VY, b.MASS};
}

TEST(ScenarioOptions, ZurueckLeadsToTheMainMenu) {
  // Three items from y 170 put the last band at 250 to 290; the two rows press its first and its
  // last line.
  const Menu menu{
      M_SCNOPT, "Scenario Optionen", 275, 170, {"neues Scenario", "Scenario bearbeiten", kBack}};
  check_table(menu, {{250, "", Screen::Main}, {290, "", Screen::Main}});
}

TEST(NewScenario, FertigOnTheFirstFormGivesOneBodyAndAFreshRun) {
  EditorWorld e;
  // A time other than 0 lets the reset after the editor be seen.
  e.st.TEMP.TIME = 50;
  // The press at 180 opens the editor from its menu. The texts follow the rows: name, x, y, z, the
  // three speeds, mass and colour. The 2D form has no z rows, so there the "3" and the "6" are not
  // used.
  e.w.display.click(400, 180).text(
      form_keys({"Sonne", "1.5E11", "-2", "3", "4", "5", "6", "1.989E30", "14"}));
  fertig(e.w);
  EXPECT_EQ(M_SCNOPT(e.st), Screen::ScnOpt);
  EXPECT_TRUE(nothing_left(e.w));

  EXPECT_EQ(e.st.OPTIONS.NUMOBJ, 1);
  const BODY& b = e.st.OBJECTS[1];
  EXPECT_EQ(b.NAME, "Sonne");
  EXPECT_EQ(b.X, 1.5e11L);
  EXPECT_EQ(b.Y, -2);
  EXPECT_EQ(b.VX, 4);
  EXPECT_EQ(b.VY, 5);
  EXPECT_EQ(b.MASS, 1.989e30L);
  EXPECT_EQ(b.COLOR, 14);
  if constexpr (DIM == 3) {
    EXPECT_EQ(b.Z, 3);
    EXPECT_EQ(b.VZ, 6);
    EXPECT_EQ(b.Z0, 3);
    EXPECT_EQ(b.VZ0, 6);
  }
  // The start values must equal what was typed, since a later restart goes back to them.
  EXPECT_EQ(b.X0, 1.5e11L);
  EXPECT_EQ(b.Y0, -2);
  EXPECT_EQ(b.VX0, 4);
  EXPECT_EQ(b.VY0, 5);
  // The run is reset and its log made anew with the new body.
  EXPECT_EQ(e.st.TEMP.TIME, 0);
  EXPECT_EQ(e.st.OPTIONS.STARTED, 0);
  // Closed first, so that everything written has reached the file when it is read.
  e.st.LOGTEXT.CLOSE();
  const std::string log = read_file(kLogName);
  EXPECT_EQ(log.rfind("<header>\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("\r\nSonne\r\n"), std::string::npos) << log;
}

// One typed text and the number that every real row must make of it.
struct Reading {
  std::string text;
  real value;
};

TEST(NewScenario, ARealRowReadsTheWholeTextOrZero) {
  // As in the value items, the whole text must be a number. A leading blank is allowed; a trailing
  // one, a comma, a unit or an empty field gives 0.
  const std::vector<Reading> cases = {
      {"1.5E11", 1.5e11L}, {"-2.5e-3", -2.5e-3L},
      {" 7", 7},           {"1e3", 1000},
      {"5 ", 0},           {"6,5", 0},
      {"7m", 0},           {"", 0},
  };
  for (const Reading& c : cases) {
    SCOPED_TRACE("typed \"" + c.text + "\"");
    EditorWorld e;
    // The same text goes into all the real rows, so one pass checks each of them.
    e.w.display.text(form_keys({"a", c.text, c.text, c.text, c.text, c.text, c.text, c.text, "1"}));
    fertig(e.w);
    M_SCNNEU(e.st);
    for (real v : form_reals(e.st.OBJECTS[1])) EXPECT_EQ(v, c.value);
    EXPECT_TRUE(nothing_left(e.w));
  }
}

TEST(NewScenario, TheColourRowTakesTheLow16BitsOfAWholeNumberOrZero) {
  // 70000 keeps its low 16 bits, 70000 - 65536 = 4464. Values outside 0 to 255, such as 300 and
  // -7, are stored as they are.
  const std::vector<std::pair<std::string, int>> cases = {
      {"14", 14}, {"300", 300}, {"-7", -7}, {"70000", 4464},
      {"3.5", 0}, {"1e2", 0},   {"9 ", 0},  {"", 0},
  };
  for (const auto& [text, colour] : cases) {
    SCOPED_TRACE("typed \"" + text + "\"");
    EditorWorld e;
    e.w.display.text(form_keys({"a", "1", "1", "1", "1", "1", "1", "1", text}));
    fertig(e.w);
    M_SCNNEU(e.st);
    EXPECT_EQ(e.st.OBJECTS[1].COLOR, colour);
  }
}

TEST(NewScenario, EscLeavesAFieldEmptyAndAFormWithoutTypingGivesABodyAtRest) {
  // Two fields end with Esc and the others with a bare Enter: 9 rows less 2 leave 7 in 3D, and 7
  // rows less 2 leave 5 in 2D.
  EditorWorld e;
  // Typed and then dropped with Esc: the name and x stay as the emptied fields had them.
  e.w.display.text(
      "Merkur\x1b"
      "12\x1b" +
      std::string(DIM == 3 ? 7 : 5, '\r'));
  fertig(e.w);
  M_SCNNEU(e.st);
  const BODY& b = e.st.OBJECTS[1];
  EXPECT_EQ(b.NAME, "");
  for (real v : form_reals(b)) EXPECT_EQ(v, 0);
  EXPECT_EQ(b.COLOR, 0);
}

// The header of the form being typed, alone on the panel colour.
testing::AssertionResult shows_header(const SimWorld& w, const std::string& text) {
  // Draws the band, its frame and the text on a screen of its own and compares only that
  // rectangle, so the rest of the form does not matter.
  Reference ref;
  ref.kit.BAR(290, 20, 510, 40, 25);
  ref.kit.RECTANGLE(290, 20, 510, 40, 0);
  ref.kit.OUTTEXT(w.st.MENUFONT, 300, 20, text, 0);
  return same_pixels(w.kit, ref.kit, 290, 20, 510, 40, "header");
}

TEST(NewScenario, EachFormCountsItselfInItsHeader) {
  EditorWorld e;
  e.w.display.text(form_keys(kEmptyForm));
  weiter(e.w);
  e.w.display.text(form_keys(kEmptyForm));
  weiter(e.w);
  // The script runs out while the third form waits for its name.
  EXPECT_THROW(M_SCNNEU(e.st), kit::ScriptExhausted);
  // Can be checked because the exception leaves the third form on the screen.
  EXPECT_TRUE(shows_header(e.w, "Objekt3"));
  EXPECT_EQ(e.st.OPTIONS.NUMOBJ, 2) << "an editor left unfinished keeps the scenario it found";
}

TEST(NewScenario, AQuitWhileTypingLeavesTheScenarioAsTheEditorFoundIt) {
  EditorWorld e;
  // A full copy, because the editor works on these same slots and must put back what it has
  // changed.
  const std::vector<BODY> before = e.st.OBJECTS;
  e.w.display.text(form_keys({"Venus", "1", "2", "3", "4", "5", "6", "7", "8"}));
  weiter(e.w);
  // The second form is left in the middle: its name is entered and its x only begun when the
  // window closes.
  e.w.display.text("Mars\r1").close_window();
  EXPECT_THROW(M_SCNNEU(e.st), kit::QuitRequest);
  // One form was finished, so a count taken over from the editor would be 1.
  EXPECT_EQ(e.st.OPTIONS.NUMOBJ, 2);
  // Slot 3 lies beyond the two bodies in use and is checked as well.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(e.st.OBJECTS[i].NAME, before[i].NAME) << i;
    EXPECT_EQ(e.st.OBJECTS[i].X, before[i].X) << i;
    EXPECT_EQ(e.st.OBJECTS[i].MASS, before[i].MASS) << i;
  }
  EXPECT_FALSE(e.st.editor_start) << "no editor is open any more";
}

TEST(NewScenario, TheFormDrawsEachRowInItsPlace) {
  EditorWorld e;
  const std::string all = form_keys({"Venus", "1", "2", "3", "4", "5", "6", "7", "8"});
  e.w.display.text(all.substr(0, all.size() - 2));  // the last field waits for its Enter
  // Running out of script stops the editor with the form still drawn, which is what the comparison
  // needs.
  EXPECT_THROW(M_SCNNEU(e.st), kit::ScriptExhausted);
  save_shot(e.w, std::string("new_scenario_editor_") + (DIM == 3 ? "3d" : "2d"));
  EXPECT_TRUE(shows_header(e.w, "Objekt1"));
  struct Band {
    const char* label;
    int y;
  };
  // The rows stand 60 lines apart from 60 to 540. 2D leaves out 240 and 420 and does not move the
  // other rows up.
  std::vector<Band> bands = {{"Name", 60},      {"x[m]", 120},     {"y[m]", 180},
                             {"v_x[m/s]", 300}, {"v_y[m/s]", 360}, {"Masse[kg]", 480},
                             {"color", 540}};
  if constexpr (DIM == 3) {
    bands.push_back({"z[m]", 240});
    bands.push_back({"v_z[m/s]", 420});
  }
  Reference ref;
  ref.kit.BAR(0, 0, 799, 599, 255);
  for (const Band& b : bands) {
    ref.kit.BAR(290, b.y, 510, b.y + 20, 25);
    ref.kit.RECTANGLE(290, b.y, 510, b.y + 20, 0);
    ref.kit.OUTTEXT(e.st.MENUFONT, 300, b.y, b.label, 0);
    EXPECT_TRUE(same_pixels(e.w.kit, ref.kit, 290, b.y, 510, b.y + 20, b.label));
  }
  if constexpr (DIM == 2) {
    // The missing z rows leave their places white, band and field.
    for (int y : {240, 420}) EXPECT_TRUE(same_pixels(e.w.kit, ref.kit, 0, y, 799, y + 41, "z row"));
  }
}

TEST(NewScenario, ASlotKeepsWhatTheFormDoesNotAsk) {
  EditorWorld e;
  // The form has no row for these three values, so they show whether the editor clears a slot or
  // overwrites only what it asks for.
  e.st.OBJECTS[2].AUX = 7.25L;
  e.st.OBJECTS[2].SX = 11;
  e.st.OBJECTS[2].SY = -12;
  save_scenario(e.st, "earlier");
  // Set to 0 between save and load, so that the 7.25 asserted next can only come from the file.
  e.st.OBJECTS[2].AUX = 0;
  load_scenario(e.st, "earlier");
  ASSERT_EQ(e.st.OBJECTS[2].AUX, 7.25L);

  // The first form fills slot 1, so that the second one lands on the prepared slot 2.
  e.w.display.text(form_keys(kEmptyForm));
  weiter(e.w);
  e.w.display.text(form_keys({"neu", "1", "2", "3", "4", "5", "6", "7", "8"}));
  fertig(e.w);
  M_SCNNEU(e.st);
  EXPECT_EQ(e.st.OPTIONS.NUMOBJ, 2);
  EXPECT_EQ(e.st.OBJECTS[2].NAME, "neu");
  EXPECT_EQ(e.st.OBJECTS[2].AUX, 7.25L);
  EXPECT_EQ(e.st.OBJECTS[2].SX, 11);
  EXPECT_EQ(e.st.OBJECTS[2].SY, -12);
}

TEST(NewScenario, WeiterOnTheThousandthFormEndsTheScenario) {
  EditorWorld e;
  // "Weiter" is pressed on every form, the last included. At 1000 bodies it has to act like
  // "Fertig", as no script is left for another form.
  for (int n = 1; n <= 1000; ++n) {
    e.w.display.text(
        form_keys(n == 1000 ? Form{"last", "", "", "", "", "", "", "", ""} : kEmptyForm));
    weiter(e.w);
  }
  M_SCNNEU(e.st);
  EXPECT_EQ(e.st.OPTIONS.NUMOBJ, 1000);
  EXPECT_EQ(e.st.OBJECTS[1000].NAME, "last");
  // Bodies are counted from 1, so 1000 of them need 1001 slots and the list must not have grown
  // further.
  EXPECT_EQ(e.st.OBJECTS.size(), 1001u);
  EXPECT_TRUE(nothing_left(e.w));
}

TEST(NewScenario, ALogThatCannotBeCreatedIsReportedAndTheMenuGoesOn) {
  EditorWorld e;
  // The folder does not exist, so the log cannot be created when the editor ends.
  e.st.OPTIONS.LOGNAME = "no such folder/editor.log";
  e.w.display.click(400, 180).text(form_keys({"Sonne", "1", "2", "3", "4", "5", "6", "7", "8"}));
  fertig(e.w);
  e.w.display.click(400, 300);  // leaves the "Fehler" screen
  EXPECT_EQ(M_SCNOPT(e.st), Screen::ScnOpt);
  // The new scenario stays in place although its log failed.
  EXPECT_EQ(e.st.OPTIONS.NUMOBJ, 1);
  EXPECT_EQ(e.st.OBJECTS[1].NAME, "Sonne");
  EXPECT_TRUE(nothing_left(e.w));
}

}  // namespace
