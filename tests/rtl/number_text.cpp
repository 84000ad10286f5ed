// Number text from the exact binary value, text to number, and rounding.
#include "rtl/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
// Serves as input only: a NaN equals nothing, so EXPECT_EQ could not match it as a result.
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

// A finite text spends 9 characters on sign, first digit, point and exponent, and the rest on
// decimals: width 12 gives 3, width 26 gives 17. Widths below 10 still give one decimal. The
// expected digits assume the 80-bit extended long double; another format holds other exact values
// for literals such as 9.9995L.
struct TextCase {
  long double value;
  int width;
  const char* text;
};

// Expected texts come from the exact binary values, worked out digit by digit.
const TextCase kTextCases[] = {
    {9.9996L, 12, " 1.000E+0001"},
    {-0.0L, 12, "-0.000E+0000"},
    {0.0L, 12, " 0.000E+0000"},
    {1.0625L, 12, " 1.063E+0000"},   // an exact tie goes up, not to even
    {-1.0625L, 12, "-1.063E+0000"},  // half up in magnitude
    {9.9995L, 12, " 1.000E+0001"},   // 9.99950000000000000042...: above the tie
    {9.9995L, 11, " 1.00E+0001"},
    {99.5L, 10, " 1.0E+0002"},  // an exact tie that carries into the exponent
    {2.25L, 10, " 2.3E+0000"},
    {123456.5L, 12, " 1.235E+0005"},
    {6.67259e-11L, 12, " 6.673E-0011"},
    {1.0L, 5, " 1.0E+0000"},  // narrower than the narrowest complete text
    {0.0L, 26, " 0.00000000000000000E+0000"},
    {-0.0L, 26, "-0.00000000000000000E+0000"},
    {1e15L, 26, " 1.00000000000000000E+0015"},
    {-100.0L, 26, "-1.00000000000000000E+0002"},
    {6.67259e-11L, 26, " 6.67259000000000000E-0011"},
    {1e-5L, 26, " 1.00000000000000000E-0005"},                   // 9.999...99489E-0006 carries over
    {1000000000000000005.0L, 26, " 1.00000000000000001E+0018"},  // exact tie at digit 19
    {LDBL_MAX, 26, " 1.18973149535723177E+4932"},
    {-LDBL_MAX, 26, "-1.18973149535723177E+4932"},
    {LDBL_MIN, 26, " 3.36210314311209351E-4932"},
    {LDBL_TRUE_MIN, 26, " 3.64519953188247460E-4951"},
    {0.1L, 40, " 1.0000000000000000000135525271561E-0001"},  // digits beyond the 19th are exact
    {kInf, 26, "                      +INF"},
    {-kInf, 26, "                      -INF"},
    {kNan, 26, "                       NAN"},
    {kInf, 12, "        +INF"},
};

TEST(RealText, ShowsTheExactValueRoundedHalfUpInTheFixedLayout) {
  for (const auto& c : kTextCases)
    EXPECT_EQ(rtl::real_text(c.value, c.width), c.text) << "width " << c.width;
}

// Rounding up turns 9.999... into 10.000..., which must become 1.000... with the exponent raised
// from 0 to 1, or the text would grow by a character. Even at width 26 the first dropped digit is
// a 9, so the carry runs through all 18 digits shown.
TEST(RealText, CarriesAtEveryWidthWhenAllShownDigitsAreNines) {
  const long double below_ten = std::nextafter(10.0L, 0.0L);  // 9.99999999999999999913...
  EXPECT_EQ(rtl::real_text(below_ten, 12), " 1.000E+0001");
  EXPECT_EQ(rtl::real_text(below_ten, 26), " 1.00000000000000000E+0001");
}

TEST(IntText, IsPlainDecimal) {
  EXPECT_EQ(rtl::int_text(0), "0");
  EXPECT_EQ(rtl::int_text(-7), "-7");
  EXPECT_EQ(rtl::int_text(2004), "2004");
  // This value has no positive counterpart in 64 bits, so negating it before taking the digits
  // would overflow.
  EXPECT_EQ(rtl::int_text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct RealRead {
  const char* text;
  long double value;
};

// Leading blanks are accepted, but a trailing blank or a tab spoils the text. A plain strtold
// would not do: it takes "inf", "nan", "0x10" and "\t5", which must give 0 here. Numbers out of
// range give 0 too, not infinity, while the largest and the smallest positive values still read
// back.
TEST(TextToReal, TakesTheWholeTextOrGivesZero) {
  // clang-format off
  const RealRead cases[] = {
      {"1e3", 1000.0L},    {" 5", 5.0L},          {"   -2.5E+2", -250.0L}, {"+5", 5.0L},
      {".5", 0.5L},        {"5.", 5.0L},          {"1.5e3", 1500.0L},      {"0.1", 0.1L},
      {"1E-2", 0.01L},
      {"5 ", 0},           {"1,5", 0},            {"", 0},                 {"   ", 0},
      {"5m", 0},           {".", 0},              {"e3", 0},               {"1e", 0},
      {"1e+", 0},          {"--5", 0},            {"+-5", 0},              {"\t5", 0},
      {"inf", 0},          {"nan", 0},            {"0x10", 0},             {"1e5000", 0},
      {"1e-5000", 0},
      {"1.18973149535723176502e4932", LDBL_MAX},
      {"3.64519953188247460E-4951", LDBL_TRUE_MIN},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(rtl::text_to_real(c.text), c.value) << '"' << c.text << '"';
}

// Holds for these values, not for each long double: 18 digits cannot tell all 64-bit mantissas
// apart. The neighbour just below ten, for one, is written as 1.00000000000000000E+0001 and would
// come back as 10.
TEST(TextToReal, ReadsBackTheWidth26TextOfAValue) {
  EXPECT_EQ(rtl::text_to_real(" 1.00000000000000000E+0015"), 1e15L);
  EXPECT_EQ(rtl::text_to_real("-1.00000000000000000E+0002"), -100.0L);
  // -0.0 equals 0.0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(rtl::text_to_real("-0.00000000000000000E+0000")));
}

struct IntRead {
  const char* text;
  std::int32_t value;
};

// Text out of range gives 0 and is not clamped, unlike ROUND below. Leading zeros do not mean
// octal, and "1E3" is refused although text_to_real takes it.
TEST(TextToInt, TakesOnlyAWholeSigned32BitNumber) {
  // clang-format off
  const IntRead cases[] = {
      {"-7", -7},          {"+5", 5},             {" 5", 5},               {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2.5", 0},          {"1E3", 0},            {"99999999999", 0},      {"2147483648", 0},
      {"-2147483649", 0},  {"5 ", 0},             {"", 0},                 {"+", 0},
      {"-", 0},            {"+-5", 0},            {"$1F", 0},              {"0x1F", 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(rtl::text_to_int(c.text), c.value) << '"' << c.text << '"';
}

struct RoundCase {
  long double value;
  std::int32_t rounded;
};

// Ties go to even here, while real_text rounds them up in magnitude: 2.5 becomes 2 and 3.5 becomes
// 4. The neighbour just below 0.5 guards against adding 0.5 and truncating, since that sum itself
// rounds to 1. Near the limits the rounded value decides: 2147483646.5 is a tie and goes to the
// even 2147483646, while 2147483646.6 reaches the maximum. NaN gives 0.
TEST(Round, GoesToNearestWithTiesToEvenAndSaturates) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  // clang-format off
  const RoundCase cases[] = {
      {2.5L, 2},           {3.5L, 4},             {-2.5L, -2},             {0.5L, 0},
      {-0.5L, 0},          {1.5L, 2},             {-1.5L, -2},             {2.4999L, 2},
      {-2.6L, -3},         {std::nextafter(0.5L, 0.0L), 0},                {kNan, 0},
      {1e10L, kMax},       {-1e10L, kMin},        {kInf, kMax},            {-kInf, kMin},
      {2147483646.5L, 2147483646},                {2147483646.6L, kMax},
      {2147483647.4L, kMax},                      {-2147483648.5L, kMin},
      {-2147483647.5L, kMin},                     {-2147483646.5L, -2147483646},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(rtl::ROUND(c.value), c.rounded) << c.value;
}

}  // namespace
