// Whether two names reach one file: links count, paths fold, and a name ends at its NUL.
#include "rtl/same_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(SameFile, LinksAndFoldedPathsReachTheFileAndANameEndsAtItsNul) {
  testing_support::ScratchDir dir;
  std::ofstream("font6.fnt") << "glyphs";
  std::ofstream("copy.fnt") << "glyphs";
  fs::create_directory("sub");
  fs::create_hard_link("font6.fnt", "sub/hard");
  fs::create_symlink("../font6.fnt", "sub/soft");
  const std::string here = fs::current_path().string();
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"font6.fnt", "font6.fnt", true},
      {"./sub/../font6.fnt", "font6.fnt", true},
      {here + "/font6.fnt", "font6.fnt", true},
      {"sub/hard", "font6.fnt", true},
      {"sub/soft", "font6.fnt", true},
      {std::string("font6.fnt\0.log", 14), "font6.fnt", true},
      {"copy.fnt", "font6.fnt", false},  // the same bytes in another file
      {"sub/font6.fnt", "font6.fnt", false},
      // Files not made yet: their paths decide.
      {"velmora.sc3", "velmora.sc3", true},
      {".//sub/..//velmora.sc3", "velmora.sc3", true},
      {here + "/velmora.sc3", "velmora.sc3", true},
      {"sub/velmora.sc3", "velmora.sc3", false},
      {"velmora.sc3", "font6.fnt", false},
      {"", "", false},
      {std::string("\0font6.fnt", 10), "font6.fnt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(rtl::same_file(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
