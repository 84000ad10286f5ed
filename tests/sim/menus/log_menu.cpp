// The log options: switch, log-all, rate, style and file name, and which of them create the file
// anew.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

#include "sim/program_interface.h"
#include "sim/run/log_text.h"
#include "sub_menus_check.h"

namespace {

using namespace sub_menus_check;

const std::string kLog = "menu.log", kOld = "old\r\n";

void write_file(const std::string& name, const std::string& text) { std::ofstream(name) << text; }

std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.push_back(text.substr(from, at - from));
  return out;
}

// Two bodies, logging off, 5 entries a simulated second at dt 0.01 s, and an earlier log file.
Menu log_menu(std::vector<std::string> labels = {"LOG aus", "LOG all ist aus", "LOGs pro Sekunde",
                                                 "LOG-Style: complete", "LOG-Datei-Name",
                                                 "zur\x81"
                                                 "ck"}) {
  return {M_LOG, "LOG-Datei", 325, 170, std::move(labels), [](State& st) {
            OPTIONSREC& o = st.OPTIONS;
            o.NUMOBJ = 2;
            st.OBJECTS[1].NAME = "Erde";
            st.OBJECTS[1].MASS = 6e24L;
            st.OBJECTS[2].NAME = "Mond";
            st.OBJECTS[2].MASS = 7e22L;
            o.LOGON = o.LOGALL = o.LOGEASY = 0;
            o.LOGSPERSEC = 5;
            o.LOGSTEPS = 7;
            o.LOGNAME = kLog;
            st.TEMP.DT = 0.01L;
            st.TEMP.LOGCOUNT = 3;
            write_file(kLog, kOld);
          }};
}

// What the file named `name` holds once the log is closed: the earlier text, or a new header.
enum class File { Untouched, Recreated };
File state_of(State& st, const std::string& name = kLog) {
  st.LOGTEXT.CLOSE();
  const std::string text = read_file(name);
  if (text == kOld) return File::Untouched;
  EXPECT_EQ(text.rfind("<header>\r\n", 0), 0u) << text;
  return File::Recreated;
}

// What a row must leave: the three switches, the log cadence and the earlier file.
struct After {
  boolean on, all, easy;
  std::int32_t steps, count;
  File file;
};
auto leaves(After a) {
  return [a](State& st) {
    EXPECT_EQ(st.OPTIONS.LOGON, a.on);
    EXPECT_EQ(st.OPTIONS.LOGALL, a.all);
    EXPECT_EQ(st.OPTIONS.LOGEASY, a.easy);
    EXPECT_EQ(st.OPTIONS.LOGSPERSEC, 5);
    EXPECT_EQ(st.OPTIONS.LOGNAME, kLog);
    EXPECT_EQ(st.OPTIONS.LOGSTEPS, a.steps);
    EXPECT_EQ(st.TEMP.LOGCOUNT, a.count);
    EXPECT_EQ(state_of(st), a.file);
  };
}

TEST(LogMenu, OnlySwitchStyleAndNameCreateTheFileAnew) {
  using enum File;
  const std::vector<Row> rows = {
      // Logging on: 1 / (5 · 0.01) = 20 steps, counted from 1.
      {170, "", Screen::Log, leaves({1, 0, 0, 20, 1, Recreated})},
      {249, "", Screen::Log, leaves({0, 1, 0, 7, 3, Untouched})},
      // Esc re-parses the rate; the step count is formed and the cadence restarts.
      {250, kEsc, Screen::Log, leaves({0, 0, 0, 20, 1, Untouched})},
      {290, "", Screen::Log, leaves({0, 0, 1, 7, 3, Recreated})},
      // Esc keeps the name, and everything logged in that file so far is gone.
      {369, kEsc, Screen::Log, leaves({0, 0, 0, 7, 3, Recreated})},
      {410, "", Screen::Einst, leaves({0, 0, 0, 7, 3, Untouched})},
  };
  check_table(log_menu(), rows);
}

TEST(LogMenu, SwitchesShowTheirOtherLabels) {
  Menu menu =
      log_menu({"LOG an", "LOG all ist an", "LOGs pro Sekunde", "LOG-Style: easy", "LOG-Datei-Name",
                "zur\x81"
                "ck"});
  const auto base = menu.setup;
  menu.setup = [&](State& st) {
    base(st);
    st.OPTIONS.LOGON = st.OPTIONS.LOGALL = st.OPTIONS.LOGEASY = 1;
  };
  check_table(menu, {{410, "", Screen::Einst}});
}

TEST(LogMenu, RateGivesTheStepCountAtTheCurrentDt) {
  struct Case {
    const char* typed;
    std::int32_t steps;
  };
  const Case cases[] = {
      {"100", 1},
      {"250", 1},    // 0.4 steps round to 0, which becomes 1
      {"-10", -10},  // stands: only "LOG all" logs then
      // No step count exists for a rate of 0: it saturates, so the cadence never fires.
      {"abc", std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testing_support::ScratchDir dir;
    SimWorld w;
    drive(w, log_menu(), 250, replace_with(c.typed));
    EXPECT_EQ(w.st.OPTIONS.LOGSTEPS, c.steps);
    EXPECT_EQ(w.st.TEMP.LOGCOUNT, 1);
  }
}

TEST(LogMenu, TypedNameIsCreated) {
  testing_support::ScratchDir dir;
  SimWorld w;
  drive(w, log_menu(), 330, replace_with("run2.log"));
  EXPECT_EQ(w.st.OPTIONS.LOGNAME, "run2.log");
  EXPECT_EQ(state_of(w.st, "run2.log"), File::Recreated);
  EXPECT_EQ(state_of(w.st), File::Untouched);
}

// A name that cannot be created is reported, the menu shows again, and the run goes on without a
// log until a name that works is given.
TEST(LogMenu, NameThatCannotBeCreatedIsReportedAndTheMenuGoesOn) {
  testing_support::ScratchDir dir;
  SimWorld w;
  w.menu_mode();
  log_menu().setup(w.st);
  // The last press leaves the report.
  w.display.click(400, 330).text(replace_with("no/such/folder.log")).click(10, 10);
  EXPECT_EQ(M_LOG(w.st), Screen::Log);
  EXPECT_TRUE(nothing_left(w));
  EXPECT_FALSE(w.st.LOGTEXT.is_open());
  w.display.click(400, 330).text(replace_with("good.log"));
  EXPECT_EQ(M_LOG(w.st), Screen::Log);
  EXPECT_TRUE(w.st.LOGTEXT.is_open());
  EXPECT_EQ(state_of(w.st, "good.log"), File::Recreated);
}

// One of the program's own files is refused as well, but the name goes back and the log that was
// open goes on where it stood; the font is not touched.
TEST(LogMenu, NameOfAnOwnFileIsRefusedAndTheRunKeepsItsLog) {
  testing_support::ScratchDir dir;
  SimWorld w;
  w.menu_mode();
  log_menu().setup(w.st);
  write_file("font6.fnt", "glyphs");
  INITLOG(w.st);
  write_log_line(w.st, "before");
  w.display.click(400, 330).text(replace_with("font6.fnt")).click(10, 10);
  EXPECT_EQ(M_LOG(w.st), Screen::Log);
  EXPECT_TRUE(nothing_left(w));
  EXPECT_EQ(w.st.OPTIONS.LOGNAME, kLog);
  write_log_line(w.st, "after");
  w.st.LOGTEXT.CLOSE();
  EXPECT_EQ(read_file("font6.fnt"), "glyphs");
  const auto log = lines(read_file(kLog));
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "<header>");
  EXPECT_EQ(std::vector(log.end() - 2, log.end()), (std::vector<std::string>{"before", "after"}));
}

// The style decides the width of the log's numbers in space only; the plane's stay 26 wide.
TEST(LogMenu, StyleSwitchSetsTheWidthOfTheLogNumbers) {
  for (boolean easy_before : {0, 1}) {
    SCOPED_TRACE(easy_before ? "to complete" : "to easy");
    testing_support::ScratchDir dir;
    SimWorld w;
    Menu menu = log_menu();
    const auto base = menu.setup;
    menu.setup = [&](State& st) {
      base(st);
      st.OPTIONS.LOGEASY = easy_before;
    };
    drive(w, menu, 290, "");
    EXPECT_EQ(state_of(w.st), File::Recreated);
    const auto header = lines(read_file(kLog));
    ASSERT_GT(header.size(), 6u);
    EXPECT_EQ(header[5], "Erde");
    const std::size_t width = DIM == 3 && !easy_before ? 12 : 26;
    EXPECT_EQ(header[6].size(), width) << header[6];
  }
}

}  // namespace
