// A log is never made over the program's own files: at the start such a name ends the program,
// from the menus it is refused, and the settings saved at the exit start the program again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "sim/menus/sub_menus_check.h"
#include "sim/program_interface.h"
#include "sim/run/program_world.h"
#include "sim/run/record_files.h"

using namespace sim::SIM_NS;
namespace fs = std::filesystem;

namespace {

// Presses inside the menu panels, by band: main menu from y 90, sub-menus from y 170.
constexpr int kMainSettings = 190, kMainLoadSettings = 230, kMainQuit = 510;
constexpr int kEinstLog = 310, kLogName = 350;

void write_settings(const std::string& file, const std::string& log_name,
                    std::int32_t showcycle = 3) {
  testing_support::SimWorld maker;
  testing_support::runnable_settings(maker.st);
  maker.st.OPTIONS.LOGNAME = log_name;
  maker.st.OPTIONS.SHOWCYCLE = showcycle;
  save_settings(maker.st, file);
}

std::vector<std::string> bytes_of(std::initializer_list<const char*> files) {
  std::vector<std::string> bytes;
  for (const char* f : files) bytes.push_back(testing_support::file_text(f));
  return bytes;
}

TEST(OwnFiles, ALogNamedForAnOwnFileEndsTheStartAndLeavesTheFileAsItWas) {
  struct Case {
    std::string log_name, shown;
  };
  const Case cases[] = {
      {"fontsvga.fnt", "fontsvga.fnt"},
      {"font6.fnt", "font6.fnt"},
      {"./font6.fnt", "./font6.fnt"},
      {"link.log", "link.log"},
      {std::string("font6.fnt\0.log", 14), "font6.fnt\\0.log"},
      {settings_file_name(), settings_file_name()},
      // Not made yet: the scenario and cache files are written at the exit only.
      {scenario_file_name(), scenario_file_name()},
      {std::string("sub/../") + cache_file_name(), std::string("sub/../") + cache_file_name()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    testing_support::RunFolder folder;
    fs::create_symlink("font6.fnt", "link.log");
    write_settings(settings_file_name(), c.log_name);
    const auto before = bytes_of({"fontsvga.fnt", "font6.fnt", settings_file_name()});
    testing_support::SimWorld w;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_program(w.st, startup), 5);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "Runtime error 5: file access denied (one of the program's own files): " + c.shown + "\n");
    EXPECT_EQ(bytes_of({"fontsvga.fnt", "font6.fnt", settings_file_name()}), before);
    EXPECT_FALSE(fs::exists(scenario_file_name()));
    EXPECT_FALSE(fs::exists(cache_file_name()));
  }
}

TEST(OwnFiles, ALogNameWithANulThatCannotBeMadeShowsTheWholeName) {
  testing_support::RunFolder folder;
  write_settings(settings_file_name(), std::string("\0run.log", 8));
  testing_support::SimWorld w;
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(w.st, startup), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Runtime error 2: file not found (No such file or directory): \\0run.log\n");
}

// Typed in the log menu or brought by settings loaded from the main menu, font6.fnt is refused
// ("Fehler", dismissed by a press), and what the exit saves starts the program again. The window
// is closed at the "Fehler" screen: the screen drops whatever was queued after its press.
TEST(OwnFiles, AFontNameFromTheMenusIsRefusedAndTheSavedSettingsStartAgain) {
  const std::string loaded = "fontlog.set";
  struct Case {
    const char* how;
    std::function<void(kit::HeadlessDisplay&)> script;
    std::int32_t showcycle;  // of the settings saved at the exit
  };
  const Case cases[] = {
      {"typed in the log menu",
       [](kit::HeadlessDisplay& d) {
         d.click(400, kMainSettings).click(400, kEinstLog).click(400, kLogName);
         d.text(sub_menus_check::replace_with("font6.fnt"));
       },
       3},
      {"loaded with the settings",
       [&](kit::HeadlessDisplay& d) { d.click(400, kMainLoadSettings).text(loaded + "\r"); }, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    testing_support::RunFolder folder;
    write_settings(loaded, "font6.fnt", 77);
    write_settings(settings_file_name(), "test.log");
    const std::string font = testing_support::file_text("font6.fnt");
    {
      testing_support::SimWorld w;
      c.script(w.display);
      w.display.click(10, 10).close_window();
      EXPECT_EQ(run_program(w.st, startup), 0);
      EXPECT_TRUE(w.display.script_empty());
    }
    EXPECT_EQ(testing_support::file_text("font6.fnt"), font);
    testing_support::SimWorld reader;
    load_settings(reader.st, settings_file_name());
    EXPECT_EQ(reader.st.OPTIONS.LOGNAME, "test.log");
    EXPECT_EQ(reader.st.OPTIONS.SHOWCYCLE, c.showcycle);
    testing_support::SimWorld again;
    again.display.click(400, kMainQuit);
    EXPECT_EQ(run_program(again.st, startup), 0);
  }
}

}  // namespace
