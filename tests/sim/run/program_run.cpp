// The run from start-up to exit code: the exit saves and every way a program can end.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "sim/program_interface.h"
#include "sim/run/program_world.h"
#include "sim/run/record_files.h"
#include "sim/run/trail_ring.h"

using namespace sim::SIM_NS;
namespace fs = std::filesystem;

namespace {

// Sizes on disk, not sizeof: expect_exit_files multiplies the first two by the body count and the
// ring length, so a changed record layout must change these as well.
constexpr std::uintmax_t kBodyBytes = DIM == 3 ? 436 : 386;
// One 10-byte extended per coordinate: 3 · 10 = 30 in space, 2 · 10 = 20 in the plane.
constexpr std::uintmax_t kPointBytes = DIM == 3 ? 30 : 20;
constexpr std::uintmax_t kSettingsBytes = DIM == 3 ? 2264 : 2194;

// The files renamed into the working folder from the watch's start on, by name, as the kernel
// reports them: a save renames its file into place once.
class Renames {
 public:
  // The watch is on the working directory of this moment, so the run folder must exist already.
  // Non-blocking, because counts() reads until nothing is queued and would otherwise hang there.
  Renames() : fd_(inotify_init1(IN_NONBLOCK)) { inotify_add_watch(fd_, ".", IN_MOVED_TO); }
  ~Renames() { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  Renames(const Renames&) = delete;
  Renames& operator=(const Renames&) = delete;

  // Reading takes the events out of the kernel's queue, so a second call, though const, reports
  // only the renames since the first.
  std::map<std::string, int> counts() const {
    std::map<std::string, int> n;
    // Aligned because the bytes are read in place as inotify_event. The kernel hands over whole
    // events only, so none is split between two reads.
    alignas(inotify_event) char buf[4096];
    for (ssize_t len; (len = ::read(fd_, buf, sizeof buf)) > 0;) {
      for (const char* p = buf; p < buf + len;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        ++n[e->name];
        // Events vary in length: len counts the name with its padding zeros. With a 16-byte header
        // and a len of 16 the next event starts 32 bytes on.
        p += sizeof(inotify_event) + e->len;
      }
    }
    return n;
  }

 private:
  int fd_;
};

// The program's own start-up, in a folder that holds the fonts as a run folder does.
struct ProgramRun : ::testing::Test {
  // Declared before the world, so the working directory is in place when the world is built and
  // goes only after the world has been destroyed.
  testing_support::RunFolder folder;
  testing_support::SimWorld w;

  // A settings file as a person would have saved it.
  void write_settings() {
    // A world of its own, so that the run under test gets these values from the file alone.
    testing_support::SimWorld maker;
    testing_support::runnable_settings(maker.st);
    save_settings(maker.st, settings_file_name());
  }
  // A missing file counts as 0 bytes, where fs::file_size would throw and hide which expectation
  // failed.
  std::uintmax_t size(const char* name) { return fs::exists(name) ? fs::file_size(name) : 0; }
  // The exit code of a run that the display's broken connection ended.
  int ended_run(testing_support::SimWorld& run) {
    try {
      // The returned code is dropped on purpose: only the ProcessEnd exception counts as the end
      // here, and a normal return falls through to the failure below.
      run_program(run.st, startup);
    } catch (const kit::ProcessEnd& e) {
      return e.code;
    }
    // FAIL() would need a void function; the -1 that follows matches no code the tests expect.
    ADD_FAILURE() << "the run ended without its connection breaking";
    return -1;
  }
  // Compared as a whole map, so a file saved twice, a file left out and a rename to some other
  // name all fail.
  static std::map<std::string, int> each_exit_file_once() {
    return {{scenario_file_name(), 1}, {cache_file_name(), 1}, {settings_file_name(), 1}};
  }
  void expect_exit_files(std::int16_t numobj) {
    // For the three planar bodies: 3 · 386 = 1158 bytes here, and 99999 · 20 = 1999980 for the
    // cache, whose ring holds 99999 points at that count.
    EXPECT_EQ(size(scenario_file_name()), numobj * kBodyBytes);
    EXPECT_EQ(size(cache_file_name()), std::uintmax_t(cache_size(numobj)) * kPointBytes);
    EXPECT_EQ(size(settings_file_name()), kSettingsBytes);
  }
};

TEST_F(ProgramRun, BeendenInTheFirstMenuSavesTheThreeFilesAndEndsWithZero) {
  write_settings();
  w.display.click(300, 520);  // "Beenden"
  EXPECT_EQ(run_program(w.st, startup), 0);
  EXPECT_TRUE(w.display.closed);
  expect_exit_files(w.st.OPTIONS.NUMOBJ);
  EXPECT_FALSE(w.st.LOGTEXT.is_open());
  // Read into a second world, so the flag is the one in the file and not the one still in memory.
  testing_support::SimWorld reader;
  load_settings(reader.st, settings_file_name());
  EXPECT_TRUE(reader.st.OPTIONS.QUIT);
}

TEST_F(ProgramRun, ClosingTheWindowEndsAsBeendenDoes) {
  write_settings();
  w.display.close_window();
  EXPECT_EQ(run_program(w.st, startup), 0);
  expect_exit_files(w.st.OPTIONS.NUMOBJ);
  testing_support::SimWorld reader;
  load_settings(reader.st, settings_file_name());
  EXPECT_TRUE(reader.st.OPTIONS.QUIT) << "the settings carry the quit flag as after Beenden";
}

TEST_F(ProgramRun, ClosingTheWindowDuringARunEndsAsBeendenDoes) {
  write_settings();
  w.display.click(300, 100).key('s');  // start, then set the bodies going
  w.display.close_window();
  EXPECT_EQ(run_program(w.st, startup), 0);
  // Without this the test would also pass if the close had been taken in the first menu, which the
  // test before covers.
  EXPECT_TRUE(w.st.OPTIONS.STARTED) << "the window closed after the menu was left";
  expect_exit_files(w.st.OPTIONS.NUMOBJ);
}

TEST_F(ProgramRun, ALostWindowSavesAsAQuitDoesThenEndsWithCodeOneAndOneLine) {
  write_settings();
  w.display.click(300, 100).key('s');
  w.display.lose_window();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Display lost: the window was destroyed by another program\n");
  expect_exit_files(w.st.OPTIONS.NUMOBJ);
  testing_support::SimWorld reader;
  load_settings(reader.st, settings_file_name());
  EXPECT_TRUE(reader.st.OPTIONS.QUIT);
}

TEST_F(ProgramRun, ALostDisplayConnectionDuringARunSavesOnceAndEndsWithCodeOneAndItsLine) {
  write_settings();
  w.display.click(300, 100).key('s').lose_connection();  // start, set going, then the loss
  // Made after write_settings, whose own rename would otherwise bring the settings file to 2.
  const Renames renames;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ended_run(w), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Display lost: the connection to the display was lost\n");
  // The sizes below would look the same after a second save; only the rename count tells them
  // apart.
  EXPECT_EQ(renames.counts(), each_exit_file_once());
  expect_exit_files(w.st.OPTIONS.NUMOBJ);
}

TEST_F(ProgramRun, AConnectionLostWhileTheWindowClosesLeavesTheEndAsItWas) {
  struct Case {
    const char* end;
    std::function<void(kit::HeadlessDisplay&)> script;
    int code;
    const char* err;
  };
  const Case cases[] = {
      {"Beenden", [](kit::HeadlessDisplay& d) { d.click(300, 520); }, 0, ""},
      {"window closed", [](kit::HeadlessDisplay& d) { d.close_window(); }, 0, ""},
      {"window lost", [](kit::HeadlessDisplay& d) { d.click(300, 100).lose_window(); }, 1,
       "Display lost: the window was destroyed by another program\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    testing_support::SimWorld run;
    // Written anew for each case, since the exit of the case before saved its settings with the
    // quit flag set.
    write_settings();
    c.script(run.display);
    // The connection breaks when the end is already decided, so the code and the message must be
    // those of the first cause, with no second line and no second save.
    run.display.lose_connection_in_close = true;
    const Renames renames;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ended_run(run), c.code);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
    EXPECT_EQ(renames.counts(), each_exit_file_once());
  }
}

TEST_F(ProgramRun, AnyFailureInTheRunStillSavesAndReportsOneLine) {
  write_settings();
  // Start, Esc: the main menu's wait finds the script empty, the test kit's own failure.
  w.display.click(300, 100).key(27);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(err.rfind("Internal error: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  expect_exit_files(w.st.OPTIONS.NUMOBJ);
}

TEST_F(ProgramRun, ACloseInsideAScenarioEditorSavesTheScenarioTheEditorFound) {
  struct Case {
    const char* editor;
    int item_y;
    std::function<void(kit::HeadlessDisplay&)> edit;
  };
  // Each script stops with the editor still open. The 30 backspaces clear the old mass, whatever
  // its length up to 30 characters, before the 5 is typed.
  const Case cases[] = {
      {"neues Scenario", 180, [](kit::HeadlessDisplay& d) { d.text("Komet\r1\r2\r"); }},
      {"Scenario bearbeiten", 220,  // the first body's mass becomes 5
       [](kit::HeadlessDisplay& d) { d.click(400, 490).text(std::string(30, '\b') + "5\r"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    testing_support::SimWorld run;
    write_settings();
    run.display.click(300, 310).click(300, c.item_y);  // "Scenario Optionen", then the editor
    c.edit(run.display);
    run.display.close_window();
    EXPECT_EQ(run_program(run.st, startup), 0);
    testing_support::SimWorld reader;
    load_scenario(reader.st, scenario_file_name());
    testing_support::SimWorld builtin;
    install_builtin_scenario(builtin.st);
    // ASSERT, because the loop below indexes both tables by this count.
    ASSERT_EQ(reader.st.OPTIONS.NUMOBJ, builtin.st.OPTIONS.NUMOBJ);
    for (int i = 1; i <= builtin.st.OPTIONS.NUMOBJ; ++i) {
      EXPECT_EQ(reader.st.OBJECTS[i].NAME, builtin.st.OBJECTS[i].NAME) << i;
      EXPECT_EQ(reader.st.OBJECTS[i].MASS, builtin.st.OBJECTS[i].MASS) << i;
      // The saved X0 is held against X of a world where only the install ran, without the
      // take_start_state step that RunWorld adds.
      EXPECT_EQ(reader.st.OBJECTS[i].X0, builtin.st.OBJECTS[i].X) << i;
    }
  }
}

TEST_F(ProgramRun, MissingSettingsEndWithTheRuntimeErrorBeforeAnyWindow) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("Runtime error 2", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(w.kit.width(), 0) << "no mode was ever set";
  EXPECT_FALSE(fs::exists(scenario_file_name()));
}

TEST_F(ProgramRun, NoDisplayEndsWithOneLineAndCodeOneAndWritesNothing) {
  write_settings();
  // The settings are valid, so the run gets past loading them and fails at the display, before the
  // log is made.
  w.display.fail_init = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  // The first letter is left out so that either case of it matches.
  EXPECT_NE(err.find("raphics"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_FALSE(fs::exists(scenario_file_name()));
  EXPECT_FALSE(fs::exists(cache_file_name()));
  EXPECT_FALSE(fs::exists("test.log")) << "not even the log is created";
}

TEST_F(ProgramRun, ALogThatCannotBeCreatedAtStartEndsTheProgramWithItsError) {
  testing_support::SimWorld maker;
  testing_support::runnable_settings(maker.st);
  maker.st.OPTIONS.LOGNAME = "no-such-folder/run.log";
  save_settings(maker.st, settings_file_name());
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Runtime error 3", 0), 0u);
  // The log is opened before the graphics mode is set; the test above shows that it comes after
  // the display's start.
  EXPECT_EQ(w.kit.width(), 0);
}

TEST_F(ProgramRun, AFailingExitSaveLeavesTheLaterFilesUnwritten) {
  write_settings();
  const auto before = fs::last_write_time(settings_file_name());
  // The exit saves the scenario, then the cache, then the settings, so a failure at the second
  // shows both sides: the first file is complete and the third keeps its old time.
  fs::create_directory(cache_file_name());  // the cache cannot be written over a folder
  w.display.click(300, 520);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 5);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Runtime error 5", 0), 0u);
  EXPECT_TRUE(w.display.closed) << "the window is closed before the report";
  EXPECT_EQ(size(scenario_file_name()), w.st.OPTIONS.NUMOBJ * kBodyBytes);
  EXPECT_EQ(fs::last_write_time(settings_file_name()), before);
}

}  // namespace
