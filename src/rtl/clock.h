// Date and time of day, through an interface that tests can set.
#pragma once
#include <cstdint>

namespace rtl {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void GETTIME(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                       std::uint16_t& hundredths) const = 0;
  virtual void GETDATE(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
                       std::uint16_t& weekday) const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  void GETTIME(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
               std::uint16_t& hundredths) const override;
  void GETDATE(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
               std::uint16_t& weekday) const override;
};

// A clock that shows what it was set to.
class FixedClock : public Clock {
 public:
  std::uint16_t year = 2004, month = 3, day = 7, weekday = 0;
  std::uint16_t hour = 9, minute = 5, second = 3, hundredths = 0;
  void GETTIME(std::uint16_t& h, std::uint16_t& m, std::uint16_t& s,
               std::uint16_t& hs) const override {
    h = hour;
    m = minute;
    s = second;
    hs = hundredths;
  }
  void GETDATE(std::uint16_t& y, std::uint16_t& mo, std::uint16_t& d,
               std::uint16_t& wd) const override {
    y = year;
    mo = month;
    d = day;
    wd = weekday;
  }
};

}  // namespace rtl
