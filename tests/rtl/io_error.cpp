// The one report line of an I/O error.
#include "rtl/io_error.h"

#include <gtest/gtest.h>

namespace {

// Printed as it is, a NUL would end the line before the rest of the name.
TEST(IoErrorReport, ANulInTheNameIsShownAsBackslashZero) {
  struct Case {
    std::string file, shown;
  };
  const Case cases[] = {
      {"run.log", "run.log"},
      {std::string("\0abc", 4), "\\0abc"},
      {std::string("run.log\0\0", 9), "run.log\\0\\0"},
  };
  for (const Case& c : cases) {
    const rtl::IoError e(rtl::kFileNotFound, c.file, "file not found");
    EXPECT_EQ(e.report(), "Runtime error 2: file not found: " + c.shown);
    EXPECT_EQ(e.file(), c.file);
  }
}

}  // namespace
