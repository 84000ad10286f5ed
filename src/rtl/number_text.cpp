// Number text from the exact binary value; text to number by the whole-text rule; ROUND.
#include "rtl/number_text.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "rtl/big_uint.h"

namespace rtl {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended reals expected");

constexpr int kMinWidth = 10;  // narrower requests get the narrowest complete text

// One per thread, so that number text allocates nothing but its result once warmed up.
struct Scratch {
  BigUint number;
  std::string digits;
};

// Writes the first `count` significant digits of a > 0 into `digits`, cut off (not rounded),
// from its exact value; returns the decimal exponent of the first digit.
int cut_digits(long double a, int count, Scratch& s) {
  int binary_exponent;
  const long double fraction = std::frexp(a, &binary_exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int shift = binary_exponent - 64;  // a = mantissa * 2^shift exactly

  // a >= 2^(binary_exponent - 1), so this is at most the true decimal exponent, never above it:
  // within the extended range no multiple of log10(2) lies near enough to an integer for the
  // rounding of a double product to matter.
  const int low = static_cast<int>(std::floor((binary_exponent - 1) * 0.30102999566398119521));
  // floor(a * 10^pow10): at least `count` digits, since a >= 10^low. With enough digits before
  // the point the integer part alone serves.
  const int pow10 = std::max(count - 1 - low, 0);
  s.number.assign(mantissa);
  s.number.multiply_pow10(pow10);
  if (shift >= 0)
    s.number.shift_left(shift);
  else
    s.number.shift_right(-shift);
  s.number.take_decimal(s.digits);
  // Cutting decimal digits off the end is exact.
  const int exponent = static_cast<int>(s.digits.size()) - 1 - pow10;
  s.digits.resize(static_cast<std::size_t>(count));
  return exponent;
}

// `shown` digits of a >= 0 rounded half up at the last one; a carry past the first digit
// raises the exponent. Returns the decimal exponent.
int shown_digits(long double a, int shown, Scratch& s) {
  if (a == 0) {
    s.digits.assign(static_cast<std::size_t>(shown), '0');
    return 0;
  }
  const int exponent = cut_digits(a, shown + 1, s);
  const bool up = s.digits.back() >= '5';
  s.digits.pop_back();
  if (!up) return exponent;
  for (auto it = s.digits.rbegin(); it != s.digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return exponent;
    }
    *it = '0';
  }
  s.digits.front() = '1';
  return exponent + 1;
}

std::string_view without_leading_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::size_t digit_run(std::string_view t, std::size_t i) {
  std::size_t j = i;
  while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
  return j - i;
}

std::size_t sign_at(std::string_view t, std::size_t i) {
  return i < t.size() && (t[i] == '+' || t[i] == '-') ? 1 : 0;
}

// Sign, digits with an optional point (at least one digit), optional exponent, and nothing after.
bool is_real_text(std::string_view t) {
  std::size_t i = sign_at(t, 0);
  const std::size_t whole = digit_run(t, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < t.size() && t[i] == '.') {
    fraction = digit_run(t, ++i);
    i += fraction;
  }
  if (whole + fraction == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    i += 1 + sign_at(t, i + 1);
    const std::size_t exponent = digit_run(t, i);
    if (exponent == 0) return false;
    i += exponent;
  }
  return i == t.size();
}

locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::string real_text(long double v, int width) {
  const int w = std::max(width, kMinWidth);
  const auto size = static_cast<std::size_t>(w);
  if (std::isnan(v)) return std::string(size - 3, ' ') + "NAN";
  if (std::isinf(v)) return std::string(size - 4, ' ') + (v < 0 ? "-INF" : "+INF");

  thread_local Scratch scratch;
  const int exponent = shown_digits(std::fabs(v), w - 8, scratch);
  std::string text;
  text.reserve(size);
  text += std::signbit(v) ? '-' : ' ';
  text += scratch.digits.front();
  text += '.';
  text.append(scratch.digits, 1);
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  const int e = std::abs(exponent);
  for (int div = 1000; div > 0; div /= 10) text += static_cast<char>('0' + e / div % 10);
  return text;
}

std::string int_text(std::int64_t v) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

long double text_to_real(std::string_view text) {
  const std::string_view t = without_leading_blanks(text);
  if (!is_real_text(t)) return 0;
  const std::string copy(t);
  errno = 0;
  const long double v = strtold_l(copy.c_str(), nullptr, c_locale());
  // Beyond the largest extended value the text cannot be read; a result below the smallest is
  // the correctly rounded tiny value or 0, which is what the text says.
  if (errno == ERANGE && std::isinf(v)) return 0;
  return v;
}

std::int32_t text_to_int(std::string_view text) {
  std::string_view t = without_leading_blanks(text);
  const bool plus = !t.empty() && t.front() == '+';
  if (plus) t.remove_prefix(1);
  if (t.empty() || (plus && t.front() == '-')) return 0;
  std::int32_t v = 0;
  const auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), v);
  return err == std::errc{} && end == t.data() + t.size() ? v : 0;
}

}  // namespace rtl
