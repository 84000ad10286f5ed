// The file field codecs: extended reals bit for bit, integers little-endian.
#include "rtl/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

using Ten = std::array<std::uint8_t, 10>;

// Checks the codecs in both directions against fixed byte patterns, so that a matching mistake in
// the writer and the reader cannot hide.
struct ExtendedCase {
  long double value;
  Ten bytes;  // mantissa (explicit leading bit) low to high, then sign and exponent
};

// For 0.75 the exponent 0x3FFE is one below the bias 0x3FFF and the mantissa 0xC0... is 1.5,
// giving 1.5 / 2.
const ExtendedCase kCases[] = {
    {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
    {-2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
    {0.75L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0x3F}},
    {LDBL_TRUE_MIN, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {std::numeric_limits<long double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
};

TEST(Extended, IsTheX87LayoutInTenLittleEndianBytes) {
  for (const auto& c : kCases) {
    std::array<std::uint8_t, 12> buffer;
    // The filler makes a write beyond the ten bytes visible at index 10.
    buffer.fill(0xAA);
    rtl::put_extended(buffer.data(), c.value);
    EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), buffer.begin())) << c.value;
    EXPECT_EQ(buffer[10], 0xAA) << "wrote past the field";
    EXPECT_EQ(rtl::get_extended(c.bytes.data()), c.value);
  }
}

TEST(Extended, NegativeZeroKeepsItsSign) {
  Ten bytes{};
  rtl::put_extended(bytes.data(), -0.0L);
  EXPECT_EQ(bytes[9], 0x80);
  // -0.0 compares equal to 0.0, so the sign bit itself has to be tested.
  EXPECT_TRUE(std::signbit(rtl::get_extended(bytes.data())));
}

TEST(Integers, AreLittleEndian) {
  std::uint8_t b[4];
  rtl::put_i32(b, -2);
  EXPECT_EQ(std::vector<std::uint8_t>(b, b + 4),
            (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  rtl::put_i16(b, 0x1234);
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(b[1], 0x12);
  const std::uint8_t c[4] = {0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(rtl::get_i32(c), 0x12345678);
  // The 16-bit read takes just the first two bytes, 0x78 and 0x56.
  EXPECT_EQ(rtl::get_i16(c), 0x5678);
}

}  // namespace
