// The system clock gives the local date and time.
#include "rtl/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The clock must agree with the C library's local time read around it.
TEST(SystemClock, GivesTheLocalDateAndTime) {
  const rtl::SystemClock clock;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    std::uint16_t y, mo, d, wd, h, mi, s, hs;
    clock.GETDATE(y, mo, d, wd);
    clock.GETTIME(h, mi, s, hs);
    if (std::time(nullptr) != before) continue;  // a second boundary passed in between
    std::tm local{};
    ::localtime_r(&before, &local);
    EXPECT_EQ(y, local.tm_year + 1900);
    EXPECT_EQ(mo, local.tm_mon + 1);
    EXPECT_EQ(d, local.tm_mday);
    EXPECT_EQ(wd, local.tm_wday);
    EXPECT_EQ(h, local.tm_hour);
    EXPECT_EQ(mi, local.tm_min);
    EXPECT_EQ(s, local.tm_sec);
    EXPECT_LT(hs, 100);
    return;
  }
  FAIL() << "the clock never held still for a second";
}

}  // namespace
