// Unsigned integers of any size for exact number text: multiplication by small numbers and
// powers of ten, shifts, division by a small number, and the decimal digits.
#include "rtl/big_uint.h"

#include <algorithm>
#include <string_view>

namespace rtl {

namespace {
using Wide = unsigned __int128;
constexpr std::uint64_t kTen19 =
    10'000'000'000'000'000'000ull;  // the largest power of ten in a word
}  // namespace

void BigUint::assign(std::uint64_t v) { words_.assign(1, v); }

void BigUint::multiply(std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (auto& w : words_) {
    const Wide p = static_cast<Wide>(w) * factor + carry;
    w = static_cast<std::uint64_t>(p);
    carry = static_cast<std::uint64_t>(p >> 64);
  }
  if (carry) words_.push_back(carry);
}

void BigUint::multiply_pow10(int exponent) {
  for (; exponent >= 19; exponent -= 19) multiply(kTen19);
  std::uint64_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  multiply(rest);
}

void BigUint::shift_left(int bits) {
  const int bit = bits % 64;
  if (bit) {
    std::uint64_t carry = 0;
    for (auto& w : words_) {
      const std::uint64_t next = w >> (64 - bit);
      w = (w << bit) | carry;
      carry = next;
    }
    if (carry) words_.push_back(carry);
  }
  words_.insert(words_.begin(), static_cast<std::size_t>(bits / 64), 0);
}

void BigUint::shift_right(int bits) {
  const auto drop = std::min(static_cast<std::size_t>(bits / 64), words_.size());
  words_.erase(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(drop));
  const int bit = bits % 64;
  if (bit) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      const std::uint64_t high = i + 1 < words_.size() ? words_[i + 1] << (64 - bit) : 0;
      words_[i] = (words_[i] >> bit) | high;
    }
  }
  trim();
}

// The remainder is below the divisor, so every quotient word fits in 64 bits and the
// processor's 128-by-64 division does it in one instruction (the library's 128-bit division
// is several times slower and dominates number text otherwise).
std::uint64_t BigUint::divide(std::uint64_t divisor) {
  std::uint64_t rest = 0;
  for (auto it = words_.rbegin(); it != words_.rend(); ++it) {
    std::uint64_t quotient;
    asm("divq %[d]" : "=a"(quotient), "+d"(rest) : [d] "r"(divisor), "a"(*it) : "cc");
    *it = quotient;
  }
  trim();
  return rest;
}

void BigUint::trim() {
  while (!words_.empty() && words_.back() == 0) words_.pop_back();
}

void BigUint::take_decimal(std::string& out) {
  trim();
  chunks_.clear();
  while (!words_.empty()) chunks_.push_back(divide(kTen19));
  out.clear();
  char digits[19];
  for (auto it = chunks_.rbegin(); it != chunks_.rend(); ++it) {
    std::uint64_t chunk = *it;
    for (int k = 18; k >= 0; --k, chunk /= 10) digits[k] = static_cast<char>('0' + chunk % 10);
    const std::size_t skip = out.empty() ? std::string_view(digits, 19).find_first_not_of('0') : 0;
    out.append(digits + skip, sizeof digits - skip);
  }
  if (out.empty()) out.push_back('0');
}

}  // namespace rtl
