// An unsigned integer of any size, with just what exact number text needs. One object can be
// reused: its storage stays allocated between values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rtl {

class BigUint {
 public:
  void assign(std::uint64_t v);
  void multiply_pow10(int exponent);  // exponent >= 0
  void shift_left(int bits);          // bits >= 0
  void shift_right(int bits);         // bits >= 0; the bits shifted out are dropped (floor)
  // Writes the decimal digits into `out` (no leading zeros, "0" for zero); leaves the value 0.
  void take_decimal(std::string& out);

 private:
  void multiply(std::uint64_t factor);
  std::uint64_t divide(std::uint64_t divisor);  // returns the remainder
  void trim();

  std::vector<std::uint64_t> words_;   // least significant first
  std::vector<std::uint64_t> chunks_;  // take_decimal's base-10^19 digits
};

}  // namespace rtl
