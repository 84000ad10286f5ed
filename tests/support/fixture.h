// What most tests need: a headless kit, a set clock, a fresh program state, the fonts of the
// run folder, and a scratch folder to work in.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "kit/headless_display.h"
#include "kit/kit.h"
#include "rtl/clock.h"

namespace testing_support {

// A fresh folder that is the working directory while the object lives.
class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/vlm-test-XXXXXX";
    path_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_, old_;
};

inline std::string run_file(const std::string& name) {
  return std::string(VLM_RUN_DIR) + "/" + name;
}
// The first settings files as the build makes them, whatever a run left in the run folder.
inline std::string first_file(const std::string& name) {
  return std::string(VLM_FIRST_DIR) + "/" + name;
}

// A file's bytes as they stand; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support

#ifdef VLM_DIM
#include "sim/run/state.h"

namespace testing_support {

// A state on a headless kit; `menu_mode()` sets the 800x600 mode and loads the fonts.
struct SimWorld {
  kit::HeadlessDisplay display;
  kit::Kit kit{display};
  rtl::FixedClock clock;
  std::unique_ptr<sim::SIM_NS::State> state = std::make_unique<sim::SIM_NS::State>(kit, clock);
  sim::SIM_NS::State& st = *state;

  void load_fonts() {
    st.MENUFONT.LOADFONT(run_file("fontsvga.fnt"));
    st.TITLEFONT.LOADFONT(run_file("font6.fnt"));
  }
  void graphics(int w = 800, int h = 600) {
    kit.INITGRAPHIX(255, 2);
    kit.SETMODEGRAPHIX(w, h, 256);
  }
  void menu_mode() {
    load_fonts();
    graphics();
  }
};

// A state whose working directory is a fresh folder while it lives, for the tests of files.
struct FolderWorld {
  ScratchDir dir;
  SimWorld w;
  sim::SIM_NS::State& st = w.st;
};

}  // namespace testing_support
#endif
