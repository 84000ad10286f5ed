// Clearing the text screen: nothing into a file or a pipe, clear and home on a terminal.
#include "rtl/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Runs CLRSCR with standard output captured and then with it pointed at a pseudo terminal, since
// its output depends on what is behind that descriptor.
TEST(ClearScreen, WritesNothingIntoAFileOrPipe) {
  ::testing::internal::CaptureStdout();
  rtl::CLRSCR();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(ClearScreen, ClearsAndHomesOnATerminal) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
    GTEST_SKIP() << "no pseudo terminal";
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  // Text still buffered would otherwise reach the terminal ahead of the expected sequence.
  std::fflush(stdout);
  // Keeps the real output so that it can be put back before the result is checked.
  const int saved = ::dup(STDOUT_FILENO);
  ::dup2(slave, STDOUT_FILENO);
  rtl::CLRSCR();
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(slave);
  char buffer[32] = {};
  const ssize_t n = ::read(master, buffer, sizeof buffer);
  ::close(master);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "\x1b[2J\x1b[H");
}

}  // namespace
