// The byte layouts of the settings, scenario and cache files: one table of (offset, field) per
// record of this build, each field's file type following its C++ type (int16, int32, boolean
// byte, extended, short string), reserved regions listed with their width. The writer, the
// reader and their tests all go through these tables; nothing is dumped as a struct.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <variant>

#include "rtl/bytes.h"
#include "sim/run/records.h"

namespace sim::SIM_NS {

// Bytes without meaning for the reader; the writer fills them with zeros.
struct Reserved {
  int width;  // bytes
};

template <class Rec>
struct Field {
  int offset;        // bytes from the start of the record
  const char* name;  // the record field, as written in the table
  std::variant<Reserved, std::int16_t& (*)(Rec&), std::int32_t& (*)(Rec&), boolean& (*)(Rec&),
               real& (*)(Rec&), std::string& (*)(Rec&)>
      at;
};

inline constexpr int kExtendedBytes = 10;
inline constexpr int kShortStringBytes = 256;  // length byte + 255 characters

std::span<const Field<OPTIONSREC>> settings_layout();
std::span<const Field<BODY>> body_layout();
std::span<const Field<POINT>> point_layout();

template <class... F>
struct FieldVisit : F... {
  using F::operator()...;
};

template <class Rec>
int field_width(const Field<Rec>& f) {
  return std::visit(
      FieldVisit{[](Reserved r) { return r.width; }, [](std::int16_t& (*)(Rec&)) { return 2; },
                 [](std::int32_t& (*)(Rec&)) { return 4; }, [](boolean& (*)(Rec&)) { return 1; },
                 [](real& (*)(Rec&)) { return kExtendedBytes; },
                 [](std::string& (*)(Rec&)) { return kShortStringBytes; }},
      f.at);
}

// The record's size: the end of its last field (the tables list their fields in order).
template <class Rec>
std::size_t record_size(std::span<const Field<Rec>> table) {
  return static_cast<std::size_t>(table.back().offset + field_width(table.back()));
}

// Writes every field of `r` at its offset from `p`; reserved bytes and the bytes behind a
// string's length become zeros. A string longer than 255 characters keeps its first 255.
template <class Rec>
void put_record(std::span<const Field<Rec>> table, Rec& r, std::uint8_t* p) {
  for (const Field<Rec>& f : table) {
    std::uint8_t* q = p + f.offset;
    std::visit(FieldVisit{[&](Reserved w) { std::memset(q, 0, static_cast<std::size_t>(w.width)); },
                          [&](std::int16_t& (*at)(Rec&)) { rtl::put_i16(q, at(r)); },
                          [&](std::int32_t& (*at)(Rec&)) { rtl::put_i32(q, at(r)); },
                          [&](boolean& (*at)(Rec&)) { *q = at(r); },
                          [&](real& (*at)(Rec&)) { rtl::put_extended(q, at(r)); },
                          [&](std::string& (*at)(Rec&)) {
                            const std::string& s = at(r);
                            const std::size_t n = std::min<std::size_t>(s.size(), 255);
                            std::memset(q, 0, kShortStringBytes);
                            q[0] = static_cast<std::uint8_t>(n);
                            std::memcpy(q + 1, s.data(), n);
                          }},
               f.at);
  }
}

// Takes every field of the record at `p` into `r`, exactly as stored; reserved bytes and the
// bytes behind a string's length are not looked at.
template <class Rec>
void get_record(std::span<const Field<Rec>> table, const std::uint8_t* p, Rec& r) {
  for (const Field<Rec>& f : table) {
    const std::uint8_t* q = p + f.offset;
    std::visit(
        FieldVisit{[](Reserved) {}, [&](std::int16_t& (*at)(Rec&)) { at(r) = rtl::get_i16(q); },
                   [&](std::int32_t& (*at)(Rec&)) { at(r) = rtl::get_i32(q); },
                   [&](boolean& (*at)(Rec&)) { at(r) = *q; },
                   [&](real& (*at)(Rec&)) { at(r) = rtl::get_extended(q); },
                   [&](std::string& (*at)(Rec&)) {
                     at(r).assign(reinterpret_cast<const char*>(q + 1), q[0]);
                   }},
        f.at);
  }
}

}  // namespace sim::SIM_NS
