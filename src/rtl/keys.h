// Keyboard codes as the old runtime delivered them, and code page 437.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

inline constexpr std::uint8_t kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13, kKeyEsc = 27;
// The first printable code; LASTKEY holds it while no key is pending.
inline constexpr std::uint8_t kKeyBlank = ' ';
// An extended key arrives as kKeyExtended followed by its scan code.
inline constexpr std::uint8_t kKeyExtended = 0;
inline constexpr std::uint8_t kScanF1 = 59, kScanF10 = 68, kScanHome = 71, kScanUp = 72,
                              kScanPgUp = 73, kScanLeft = 75, kScanRight = 77, kScanEnd = 79,
                              kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83;

// UTF-8 text to code page 437; characters without a code are dropped.
std::string utf8_to_cp437(std::string_view utf8);
// Code page 437 to UTF-8 (for the window title and messages on the terminal).
std::string cp437_to_utf8(std::string_view cp437);

}  // namespace rtl
