// The outermost frame: an I/O failure closes the window, reports one line and gives its number.
#include "rtl/guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rtl/files.h"
#include "rtl/io_error.h"

namespace {

TEST(IoCheck, ABodyThatSucceedsKeepsItsResultAndClosesNothing) {
  bool closed = false;
  EXPECT_EQ(rtl::run_with_io_check([] { return 7; }, [&] { closed = true; }), 7);
  EXPECT_FALSE(closed);
}

TEST(IoCheck, AnIoErrorClosesTheWindowThenReportsOneLineAndGivesItsNumber) {
  // The window's closing is recorded as an event, so the comparison fails if it is skipped and
  // also if it happens twice.
  std::vector<std::string> events;
  ::testing::internal::CaptureStderr();
  const int code =
      rtl::run_with_io_check([&]() -> int { rtl::throw_io(rtl::kWriteFailed, "run.log"); },
                             [&] { events.push_back("closed"); });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 101);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  EXPECT_EQ(err, "Runtime error 101: disk write error: run.log\n");
}

TEST(IoCheck, OtherExceptionsPassThrough) {
  // The explicit int return type is needed because a lambda that only throws would otherwise
  // return void. The closing action is null, so this path must do without one.
  EXPECT_THROW(rtl::run_with_io_check([]() -> int { throw std::logic_error("bug"); }, nullptr),
               std::logic_error);
}

TEST(IoCheckDeathTest, AMissingFileEndsTheProgramWithCode2AndNamesTheFile) {
  // The statement runs in a child process, so std::exit does not end the tests. The closing action
  // writes to stderr as well, which lets the one pattern check the order: the window's line has to
  // come before the error line.
  EXPECT_EXIT(
      {
        const int code = rtl::run_with_io_check(
            [] {
              rtl::read_file("no-such-velmora.in3", 2264);
              return 0;
            },
            [] { std::fputs("window closed\n", stderr); });
        std::exit(code);
      },
      ::testing::ExitedWithCode(2),
      "window closed\nRuntime error 2: [^\n]*no-such-velmora\\.in3\n");
}

}  // namespace
