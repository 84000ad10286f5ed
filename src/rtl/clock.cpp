// The machine's local date and time of day for the panel and the log header.
#include "rtl/clock.h"

#include <ctime>

namespace rtl {

namespace {

// One clock reading, split so that the calendar fields and the fraction of a second belong to the
// same instant.
struct LocalNow {
  std::tm fields;
  long nanoseconds;
};

LocalNow local_now() {
  std::timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  LocalNow result{};
  ::localtime_r(&now.tv_sec, &result.fields);
  // std::tm stops at whole seconds, so the fraction travels beside it.
  result.nanoseconds = now.tv_nsec;
  return result;
}

}  // namespace

void SystemClock::GETTIME(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                          std::uint16_t& hundredths) const {
  const LocalNow now = local_now();
  hour = static_cast<std::uint16_t>(now.fields.tm_hour);
  minute = static_cast<std::uint16_t>(now.fields.tm_min);
  second = static_cast<std::uint16_t>(now.fields.tm_sec);
  // Division truncates: 999'999'999 ns gives 99, so the result stays within 0 to 99.
  hundredths = static_cast<std::uint16_t>(now.nanoseconds / 10'000'000);
}

// The weekday counts from Sunday = 0.
void SystemClock::GETDATE(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
                          std::uint16_t& weekday) const {
  // A separate reading from GETTIME's, so the two can fall on either side of midnight.
  const LocalNow now = local_now();
  // tm_year counts from 1900, so 104 becomes 2004.
  year = static_cast<std::uint16_t>(now.fields.tm_year + 1900);
  month = static_cast<std::uint16_t>(now.fields.tm_mon + 1);
  day = static_cast<std::uint16_t>(now.fields.tm_mday);
  weekday = static_cast<std::uint16_t>(now.fields.tm_wday);
}

}  // namespace rtl
