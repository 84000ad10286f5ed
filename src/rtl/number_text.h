// Numbers as text, and text as numbers, with the old runtime's rules.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// Scientific text of width w (w >= 10): sign ("-" when the sign bit is set, else a blank), one
// digit, a point, w - 9 digits, "E", the exponent's sign and four digits. Computed from the exact
// binary value, rounded half up at the last digit. Infinities and NaN get a text of width w.
std::string real_text(long double v, int width);

// Plain decimal, no padding.
std::string int_text(std::int64_t v);

// The whole text must be a number (leading blanks skipped), else 0: "1e3" is 1000, "5 ", "1,5",
// "" and "5m" are 0.
long double text_to_real(std::string_view text);

// As text_to_real for whole numbers: a point, an exponent or a value outside the signed 32-bit
// range gives 0.
std::int32_t text_to_int(std::string_view text);

// Nearest integer, ties to even; saturates at the signed 32-bit range; NaN gives 0. Inline and
// one hardware rounding, since every plotted point goes through it; the programs never change
// the rounding mode from its default, nearest with ties to even.
inline std::int32_t ROUND(long double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0L) return INT32_MAX;
  if (v <= -2147483648.0L) return INT32_MIN;
  return static_cast<std::int32_t>(__builtin_rintl(v));
}

}  // namespace rtl
