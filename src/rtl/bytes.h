// Little-endian field codecs for the fixed binary file layouts.
#pragma once
#include <cstdint>
#include <cstring>

namespace rtl {

// An 80-bit x87 extended value as 10 bytes, little-endian.
void put_extended(std::uint8_t* p, long double v);
long double get_extended(const std::uint8_t* p);

inline void put_i16(std::uint8_t* p, std::int16_t v) { std::memcpy(p, &v, 2); }
inline void put_i32(std::uint8_t* p, std::int32_t v) { std::memcpy(p, &v, 4); }
inline std::int16_t get_i16(const std::uint8_t* p) {
  std::int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline std::int32_t get_i32(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace rtl
