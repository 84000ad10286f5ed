// Which X errors end the program: only those about our own window.
#include "kit/x_error_filter.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned long kOurs = 0x1a00007, kOther = 0x2c00001;
constexpr int kBadWindow = 3, kBadMatch = 8, kBadDrawable = 9;  // the protocol's numbers

struct ErrorCase {
  int code;
  unsigned long resource, ours;
  bool loses;
};

const ErrorCase kCases[] = {
    {kBadWindow, kOurs, kOurs, true},
    {kBadDrawable, kOurs, kOurs, true},
    {kBadWindow, kOther, kOurs, false},  // e.g. the source window of a drag that closed
    {kBadDrawable, kOther, kOurs, false},
    {kBadMatch, kOurs, kOurs, false},  // our window is still there
    {kBadWindow, 0, 0, false},         // no window of ours yet, or any more
};

TEST(XErrorFilter, OnlyAnErrorAboutOurWindowLosesIt) {
  for (const ErrorCase& c : kCases)
    EXPECT_EQ(kit::error_loses_window(c.code, c.resource, c.ours), c.loses)
        << "code " << c.code << ", resource " << std::hex << c.resource << ", ours " << c.ours;
}

}  // namespace
