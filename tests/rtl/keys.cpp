// Key codes and code page 437: the conversions to and from UTF-8.
#include "rtl/keys.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
  const char* utf8;
  const char* cp437;
};

// Code page 437 bytes of the characters the menus and fonts need, and a few from each block.
const Pair kPairs[] = {
    {"\xC3\xBC", "\x81"},      // ü
    {"\xC2\xB2", "\xFD"},      // ²
    {"\xC3\x9F", "\xE1"},      // ß
    {"\xC3\xA4", "\x84"},      // ä
    {"\xC3\xB6", "\x94"},      // ö
    {"\xC3\x84", "\x8E"},      // Ä
    {"\xC3\x96", "\x99"},      // Ö
    {"\xC3\x9C", "\x9A"},      // Ü
    {"\xC3\x87", "\x80"},      // Ç
    {"\xE2\x96\x91", "\xB0"},  // light shade
    {"\xE2\x95\xAC", "\xCE"},  // double cross
    {"\xCE\xB1", "\xE0"},      // alpha
    {"\xC2\xA0", "\xFF"},      // no-break space
    // clang-format off
    {"zur\xC3\xBC" "ck", "zur\x81" "ck"},  // split where a hex escape would swallow the "c"
    // clang-format on
    {"Aufl\xC3\xB6sung", "Aufl\x94sung"},
    {"dt proportional zu r\xC2\xB2", "dt proportional zu r\xFD"},
    {"Hello, 123 ~!", "Hello, 123 ~!"},
};

TEST(CodePage437, ConvertsBothWays) {
  for (const auto& p : kPairs) {
    EXPECT_EQ(rtl::utf8_to_cp437(p.utf8), p.cp437) << p.utf8;
    EXPECT_EQ(rtl::cp437_to_utf8(p.cp437), p.utf8) << p.utf8;
  }
}

TEST(CodePage437, DropsWhatHasNoCodeOrIsMalformed) {
  // clang-format off
  EXPECT_EQ(rtl::utf8_to_cp437("a\xE2\x82\xAC" "b"), "ab");      // the euro sign
  EXPECT_EQ(rtl::utf8_to_cp437("a\xF0\x9F\x98\x80" "b"), "ab");  // outside the basic plane
  EXPECT_EQ(rtl::utf8_to_cp437("a\xC3"), "a");                   // cut short
  EXPECT_EQ(rtl::utf8_to_cp437("a\xBC" "b"), "ab");              // a stray continuation byte
  // clang-format on
}

TEST(CodePage437, EveryUpperCodeSurvivesTheRoundTrip) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(rtl::utf8_to_cp437(rtl::cp437_to_utf8(one)), one) << b;
  }
}

}  // namespace
