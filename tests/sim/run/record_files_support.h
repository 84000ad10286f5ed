// Byte images written by hand for the file tests: fields placed at offsets the tests state
// themselves, and the check that an image holds exactly those fields and zeros elsewhere.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rtl/bytes.h"

namespace record_files_support {

using Bytes = std::vector<std::uint8_t>;

enum class Kind { I16, I32, Bool, Ext, Str };

// One field of an image: where it stands, what type it has and the value it holds.
struct Slot {
  int offset;
  Kind kind;
  long double value = 0;  // for Str: unused
  std::string text = {};  // for Str
};

inline void place(Bytes& b, const Slot& s) {
  std::uint8_t* p = b.data() + s.offset;
  switch (s.kind) {
    case Kind::I16: rtl::put_i16(p, static_cast<std::int16_t>(s.value)); break;
    case Kind::I32: rtl::put_i32(p, static_cast<std::int32_t>(s.value)); break;
    case Kind::Bool: *p = static_cast<std::uint8_t>(s.value); break;
    case Kind::Ext: rtl::put_extended(p, s.value); break;
    case Kind::Str:
      p[0] = static_cast<std::uint8_t>(s.text.size());
      for (std::size_t i = 0; i < s.text.size(); ++i)
        p[1 + i] = static_cast<std::uint8_t>(s.text[i]);
      break;
  }
}

inline int used_bytes(const Slot& s) {
  switch (s.kind) {
    case Kind::I16: return 2;
    case Kind::I32: return 4;
    case Kind::Bool: return 1;
    case Kind::Ext: return 10;
    case Kind::Str: return 1 + static_cast<int>(s.text.size());
  }
  return 0;
}

// An image of `size` bytes of `fill` with every slot placed.
inline Bytes image(std::size_t size, const std::vector<Slot>& slots, std::uint8_t fill = 0) {
  Bytes b(size, fill);
  for (const Slot& s : slots) place(b, s);
  return b;
}

// The image holds every slot at its offset and zeros in every other byte.
inline void expect_image(const Bytes& got, std::size_t size, const std::vector<Slot>& slots) {
  ASSERT_EQ(got.size(), size);
  std::vector<bool> covered(size, false);
  for (const Slot& s : slots) {
    const std::uint8_t* p = got.data() + s.offset;
    switch (s.kind) {
      case Kind::I16: EXPECT_EQ(rtl::get_i16(p), s.value) << "int16 at " << s.offset; break;
      case Kind::I32: EXPECT_EQ(rtl::get_i32(p), s.value) << "int32 at " << s.offset; break;
      case Kind::Bool: EXPECT_EQ(*p, s.value) << "boolean at " << s.offset; break;
      case Kind::Ext: EXPECT_EQ(rtl::get_extended(p), s.value) << "extended at " << s.offset; break;
      case Kind::Str:
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 1), p[0]), s.text)
            << "string at " << s.offset;
        break;
    }
    for (int i = 0; i < used_bytes(s); ++i) covered[s.offset + i] = true;
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (!covered[i]) {
      EXPECT_EQ(got[i], 0) << "byte " << i << " should be zero";
    }
  }
}

inline Bytes read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void write_bytes(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace record_files_support
