// The body editor: the read-back on every showing, the presses judged in their order, the edits of
// each row, "Weiter" and "Fertig", and "Scenario bearbeiten" making the working state the start.
#include <numbers>

#include "editor_support.h"
#include "sim/menus/sub_menus.h"
#include "sim/program_interface.h"
#include "sim/screens/key_dispatch.h"

namespace {

using namespace editor_check;

void fertig_button(SimWorld& w) { w.display.click(140, 480); }
void weiter_button(SimWorld& w) { w.display.click(660, 480); }

// Body 1's values written to 18 significant digits and read back.
const real kX18 = 0.333333333333333333L, kY18 = -0.142857142857142857L,
           kZ18 = 0.666666666666666667L;

TEST(BodyEditor, MerelyShowingABodyRoundsItsRealsTo18SignificantDigits) {
  EditorWorld e;
  fertig_button(e.w);
  M_SCNBEA(e.st, 1);
  const BODY& a = e.st.OBJECTS[1];
  EXPECT_EQ(a.X, kX18);
  EXPECT_EQ(a.Y, kY18);
  EXPECT_EQ(a.VX, kZ18);
  EXPECT_EQ(a.VY, kX18);
  EXPECT_EQ(a.MASS, kX18);
  if constexpr (DIM == 3) {
    EXPECT_EQ(a.Z, kZ18);
    EXPECT_EQ(a.VZ, kY18);
  }
  EXPECT_EQ(a.NAME, "Erde");
  EXPECT_EQ(a.COLOR, 300);
  // The start state and the body not shown are left alone.
  EXPECT_EQ(a.X0, 1.0L / 3);
  EXPECT_EQ(e.st.OBJECTS[2].X, 5.0L / 3);
  EXPECT_TRUE(nothing_left(e.w));
}

// After the press, x of the body shown is set to 5 and the editor left: the press must have kept
// the editor on body 1 and changed nothing.
TEST(BodyEditor, APressOffTheLabelBandsAndButtonsShowsTheFormAgain) {
  std::vector<std::pair<int, int>> presses = {
      {289, 130}, {511, 130}, {400, 30},  {400, 90},  {400, 110},
      {400, 590}, {89, 480},  {191, 480}, {609, 480}, {711, 480},
      {140, 459}, {660, 501}, {140, 300}, {0, 0},     {799, 599},
  };
  if constexpr (DIM == 2) {
    presses.push_back({400, 250});  // where the z rows' label bands would be
    presses.push_back({400, 430});
  }
  for (const auto& [x, y] : presses) {
    SCOPED_TRACE("press at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    EditorWorld e;
    e.w.display.click(x, y).click(400, 130).text(replace_with("5"));
    fertig_button(e.w);
    M_SCNBEA(e.st, 1);
    EXPECT_EQ(e.st.OBJECTS[1].X, 5);
    EXPECT_EQ(e.st.OBJECTS[1].Y, kY18);
    EXPECT_EQ(e.st.OBJECTS[1].NAME, "Erde");
    EXPECT_EQ(e.st.OBJECTS[2].X, 5.0L / 3);
    EXPECT_TRUE(nothing_left(e.w));
  }
}

// One row's edit: where the press lands, what is typed, and what body 1 must hold after it.
struct Edit {
  int y;
  std::string keys;
  std::function<void(const BODY&)> check;
};

TEST(BodyEditor, APressOnALabelBandEditsThatRow) {
  std::vector<Edit> edits = {
      {60, replace_with("Venus"), [](const BODY& b) { EXPECT_EQ(b.NAME, "Venus"); }},
      {80, kEsc, [](const BODY& b) { EXPECT_EQ(b.NAME, "Erde"); }},
      {70, replace_with(""), [](const BODY& b) { EXPECT_EQ(b.NAME, ""); }},
      {120, replace_with("1.5E11"), [](const BODY& b) { EXPECT_EQ(b.X, 1.5e11L); }},
      {140, kEsc, [](const BODY& b) { EXPECT_EQ(b.X, kX18); }},
      {130, kEnter, [](const BODY& b) { EXPECT_EQ(b.X, kX18); }},
      {130, replace_with(""), [](const BODY& b) { EXPECT_EQ(b.X, 0); }},
      {130, replace_with("5 "), [](const BODY& b) { EXPECT_EQ(b.X, 0); }},
      {180, replace_with("-2"), [](const BODY& b) { EXPECT_EQ(b.Y, -2); }},
      {300, replace_with("3"), [](const BODY& b) { EXPECT_EQ(b.VX, 3); }},
      {380, replace_with("4"), [](const BODY& b) { EXPECT_EQ(b.VY, 4); }},
      {480, replace_with("6e24"), [](const BODY& b) { EXPECT_EQ(b.MASS, 6e24L); }},
      {540, replace_with("-7"), [](const BODY& b) { EXPECT_EQ(b.COLOR, -7); }},
      {560, replace_with("3.5"), [](const BODY& b) { EXPECT_EQ(b.COLOR, 0); }},
      {550, kEsc, [](const BODY& b) { EXPECT_EQ(b.COLOR, 300); }},
      {550, replace_with("70000"), [](const BODY& b) { EXPECT_EQ(b.COLOR, 4464); }},
  };
  if constexpr (DIM == 3) {
    edits.push_back({240, replace_with("8"), [](const BODY& b) { EXPECT_EQ(b.Z, 8); }});
    edits.push_back({440, replace_with("9"), [](const BODY& b) { EXPECT_EQ(b.VZ, 9); }});
  }
  for (const Edit& edit : edits) {
    SCOPED_TRACE("press at y " + std::to_string(edit.y));
    EditorWorld e;
    e.w.display.click(400, edit.y).text(edit.keys);
    fertig_button(e.w);
    M_SCNBEA(e.st, 1);
    edit.check(e.st.OBJECTS[1]);
    EXPECT_TRUE(nothing_left(e.w));
  }
}

TEST(BodyEditor, WeiterShowsTheNextBodyAndEndsTheEditorOnTheLast) {
  EditorWorld e;
  weiter_button(e.w);
  e.w.display.click(400, 130).text(replace_with("5"));
  weiter_button(e.w);
  M_SCNBEA(e.st, 1);
  EXPECT_EQ(e.st.OBJECTS[2].X, 5);
  EXPECT_EQ(e.st.OBJECTS[1].X, kX18);
  EXPECT_TRUE(nothing_left(e.w));
}

TEST(BodyEditor, WithASingleBodyWeiterEndsAtOnce) {
  EditorWorld e;
  e.st.OPTIONS.NUMOBJ = 1;
  weiter_button(e.w);
  M_SCNBEA(e.st, 1);
  EXPECT_EQ(e.st.OBJECTS[2].X, 5.0L / 3);
  EXPECT_TRUE(nothing_left(e.w));
}

TEST(BodyEditor, WithoutBodiesInUseItShowsNothingAndEnds) {
  EditorWorld e;
  e.st.OPTIONS.NUMOBJ = 0;
  M_SCNBEA(e.st, 1);  // a wait on the empty script would throw
  EXPECT_EQ(e.st.OBJECTS[1].X, 1.0L / 3);
}

TEST(BodyEditor, AQuitAfterAnEditLeavesTheScenarioAsTheEditorFoundIt) {
  EditorWorld e;
  e.w.display.click(400, 490).text(replace_with("5")).close_window();  // the mass row
  EXPECT_THROW(M_SCNBEA(e.st, 1), kit::QuitRequest);
  EXPECT_EQ(e.st.OBJECTS[1].MASS, 1.0L / 3) << "not even the read-back's rounding stays";
  EXPECT_EQ(e.st.OBJECTS[1].X, 1.0L / 3);
  EXPECT_FALSE(e.st.editor_start);
}

TEST(BodyEditor, KeysTypedWhileTheFormWaitsForAPressAreDropped) {
  EditorWorld e;
  e.w.display.text("xy");
  fertig_button(e.w);
  M_SCNBEA(e.st, 1);
  EXPECT_FALSE(e.st.kit.KEYPRESSED());
}

TEST(BodyEditor, TheFormShowsTheBodysValuesInTheirBoxes) {
  EditorWorld e;
  weiter_button(e.w);
  // The script runs out while body 2's form waits for a press.
  EXPECT_THROW(M_SCNBEA(e.st, 1), kit::ScriptExhausted);
  save_shot(e.w, std::string("body_editor_") + (DIM == 3 ? "3d" : "2d"));
  struct Row {
    const char* label;
    int y;
    const char* value;
  };
  std::vector<Row> rows = {
      {"Name", 60, "Mond"},
      {"x[m]", 120, " 1.66666666666666667E+0000"},
      {"y[m]", 180, " 5.71428571428571429E-0001"},
      {"v_x[m/s]", 300, "-3.33333333333333333E-0001"},
      {"v_y[m/s]", 360, " 1.11111111111111111E-0001"},
      {"Masse[kg]", 480, " 1.11111111111111111E-0001"},
      {"color", 540, "14"},
  };
  if constexpr (DIM == 3) {
    rows.push_back({"z[m]", 240, " 1.11111111111111111E-0001"});
    rows.push_back({"v_z[m/s]", 420, " 1.42857142857142857E-0001"});
  }
  Reference ref;
  ref.kit.BAR(0, 0, 799, 599, 255);
  ref.kit.BAR(290, 20, 510, 40, 25);
  ref.kit.RECTANGLE(290, 20, 510, 40, 0);
  ref.kit.OUTTEXT(e.st.MENUFONT, 300, 20, "Objekt2", 0);
  for (const Row& r : rows) {
    ref.kit.BAR(290, r.y, 510, r.y + 20, 25);
    ref.kit.RECTANGLE(290, r.y, 510, r.y + 20, 0);
    ref.kit.OUTTEXT(e.st.MENUFONT, 300, r.y, r.label, 0);
    ref.kit.BAR(280, r.y + 21, 520, r.y + 41, 240);
    ref.kit.OUTTEXT(e.st.MENUFONT, 280, r.y + 21, r.value, 0);
  }
  for (int x : {90, 610}) {
    ref.kit.BAR(x, 460, x + 100, 500, 25);
    ref.kit.RECTANGLE(x, 460, x + 100, 500, 0);
    ref.kit.OUTTEXT(e.st.MENUFONT, x + 10, 470, x == 90 ? "Fertig" : "Weiter", 0);
  }
  EXPECT_TRUE(same_pixels(e.w.kit, ref.kit, 0, 0, 799, 599, "body 2's form"));
}

// Body 1 shown and left with "Fertig": the state it had at that moment is the new start state.
Screen edit_at_once(EditorWorld& e) {
  e.w.display.click(400, 220);
  fertig_button(e.w);
  return M_SCNOPT(e.st);
}

TEST(ScenarioOptions, ScenarioBearbeitenThenFertigRestartsFromTheCurrentState) {
  EditorWorld e;
  e.st.OBJECTS[2].X = 3;  // moved since the start
  e.st.OBJECTS[2].VY = -4;
  e.st.TEMP.TIME = 50;
  e.st.OPTIONS.STARTED = 1;
  EXPECT_EQ(edit_at_once(e), Screen::ScnOpt);
  const BODY& b = e.st.OBJECTS[2];
  EXPECT_EQ(b.X0, 3);
  EXPECT_EQ(b.VY0, -4);
  EXPECT_EQ(b.X, 3);
  EXPECT_EQ(e.st.OBJECTS[1].X0, kX18);
  EXPECT_EQ(e.st.TEMP.TIME, 0);
  EXPECT_EQ(e.st.OPTIONS.STARTED, 0);
  EXPECT_TRUE(nothing_left(e.w));
}

TEST(ScenarioOptions, AfterAViewTurnTheWorkingFrameBecomesTheAbsoluteFrame) {
  EditorWorld e;
  e.st.OPTIONS.TURNSTEP = std::numbers::pi_v<real> / 2;
  e.w.display.text("1");  // a quarter turn in the x-y plane
  KEYCHECK(e.st);
  const BODY before = e.st.OBJECTS[2];
  // The body's absolute x, 5/3, now lies along the working y axis.
  ASSERT_NEAR(static_cast<double>(before.Y), 5.0 / 3, 1e-12);
  ASSERT_NEAR(static_cast<double>(before.X), -4.0 / 7, 1e-12);

  EXPECT_EQ(edit_at_once(e), Screen::ScnOpt);
  const BODY& b = e.st.OBJECTS[2];
  EXPECT_EQ(b.X0, before.X);
  EXPECT_EQ(b.Y0, before.Y);
  EXPECT_EQ(b.VX0, before.VX);
  EXPECT_EQ(b.VY0, before.VY);
  // What the panel shows as absolute is the working position the editor showed.
  real ax = 0, ay = 0;
#if VLM_DIM == 3
  real az = 0;
  RELATIVTOABSOLUT(e.st, b.X, b.Y, b.Z, ax, ay, az);
#else
  RELATIVTOABSOLUT(e.st, b.X, b.Y, ax, ay);
#endif
  EXPECT_EQ(ax, before.X);
  EXPECT_EQ(ay, before.Y);
  EXPECT_TRUE(nothing_left(e.w));
}

}  // namespace
