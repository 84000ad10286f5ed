// The 80-bit extended real as the ten bytes the files store, little-endian.
#include "rtl/bytes.h"

#include <limits>

namespace rtl {

// On x86-64 a long double is the x87 extended format in its first 10 bytes (little-endian),
// followed by padding that the files do not carry.
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10,
              "x87 extended reals expected");

void put_extended(std::uint8_t* p, long double v) { std::memcpy(p, &v, 10); }

long double get_extended(const std::uint8_t* p) {
  long double v = 0;
  std::memcpy(&v, p, 10);
  return v;
}

}  // namespace rtl
