// The record tables: each covers its record without gap or overlap at the sizes of the file
// formats, extended values are the x87 layout, and the body fields stand where the format says.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "record_files_support.h"
#include "sim/run/file_layouts.h"

using namespace sim::SIM_NS;
using namespace record_files_support;

namespace {

// Walks the table in order, with next holding the offset at which the coming field must begin. A
// larger offset means a gap, a smaller one an overlap, so the table has to be sorted by offset.
template <class Rec>
void expect_tiled(std::span<const Field<Rec>> table, std::size_t size) {
  int next = 0;
  for (const Field<Rec>& f : table) {
    EXPECT_EQ(f.offset, next) << f.name;
    // Continues from the field's own offset, not from the expected one, so a single misplaced
    // field does not make every later field fail too.
    next = f.offset + field_width(f);
  }
  EXPECT_EQ(next, static_cast<int>(size));
  EXPECT_EQ(record_size(table), size);
}

}  // namespace

TEST(FileLayout, TablesCoverTheirRecordsExactly) {
  // The first size is for space, the second for the plane. A body loses five extended values in
  // the plane (VZ, AZ, Z, VZ0, Z0): 436 − 5·10 = 386.
  expect_tiled(settings_layout(), DIM == 3 ? 2264 : 2194);
  expect_tiled(body_layout(), DIM == 3 ? 436 : 386);
  expect_tiled(point_layout(), DIM == 3 ? 30 : 20);
}

TEST(FileLayout, OneIsTenExtendedBytes) {
  POINT p;
  p.X = 1.0L;
  p.Y = -2.0L;
  // The non-zero fill exposes bytes that put_record leaves unwritten; in a zeroed buffer the
  // expected zeros would match by accident.
  Bytes b(record_size(point_layout()), 0xAA);
  put_record(point_layout(), p, b.data());
  // Little-endian: eight mantissa bytes with the explicit leading 1 bit on top (0x80), then the
  // exponent 0x3FFF. For -2 the exponent is 0x4000, and the sign bit makes it 0xC000.
  const Bytes one = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  const Bytes minus_two = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0};
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 10), one);
  EXPECT_EQ(Bytes(b.begin() + 10, b.begin() + 20), minus_two);
}

TEST(FileLayout, BodyFieldsStandAtTheirOffsets) {
  BODY body;
  body.NAME = "Merkur";
  body.VX = 1.5L, body.VY = 2.5L, body.VZ = 3.5L, body.MASS = 4.5L;
  body.AX = 5.5L, body.AY = 6.5L, body.AZ = 7.5L;
  body.X = 8.5L, body.Y = 9.5L, body.Z = 10.5L;
  // These values need the full width of their fields: 0x10011 does not fit in 16 bits nor 0x113 in
  // 8, so a truncated write would show.
  body.SX = 0x10011, body.SY = -0x10012, body.COLOR = 0x113, body.AUX = 14.5L;
  body.VX0 = 15.5L, body.VY0 = 16.5L, body.VZ0 = 17.5L, body.X0 = 18.5L, body.Y0 = 19.5L,
  body.Z0 = 20.5L;
  const std::vector<Slot> three = {
      {0, Kind::Str, 0, "Merkur"}, {256, Kind::Ext, 1.5L},  {266, Kind::Ext, 2.5L},
      {276, Kind::Ext, 3.5L},      {286, Kind::Ext, 4.5L},  {296, Kind::Ext, 5.5L},
      {306, Kind::Ext, 6.5L},      {316, Kind::Ext, 7.5L},  {326, Kind::Ext, 8.5L},
      {336, Kind::Ext, 9.5L},      {346, Kind::Ext, 10.5L}, {356, Kind::I32, 0x10011},
      {360, Kind::I32, -0x10012},  {364, Kind::I16, 0x113}, {366, Kind::Ext, 14.5L},
      {376, Kind::Ext, 15.5L},     {386, Kind::Ext, 16.5L}, {396, Kind::Ext, 17.5L},
      {406, Kind::Ext, 18.5L},     {416, Kind::Ext, 19.5L}, {426, Kind::Ext, 20.5L}};
  // Without VZ, everything from MASS on moves up: MASS stands at 276 instead of 286. Each further
  // missing z component adds another 10 bytes to the shift.
  const std::vector<Slot> two = {
      {0, Kind::Str, 0, "Merkur"}, {256, Kind::Ext, 1.5L},  {266, Kind::Ext, 2.5L},
      {276, Kind::Ext, 4.5L},      {286, Kind::Ext, 5.5L},  {296, Kind::Ext, 6.5L},
      {306, Kind::Ext, 8.5L},      {316, Kind::Ext, 9.5L},  {326, Kind::I32, 0x10011},
      {330, Kind::I32, -0x10012},  {334, Kind::I16, 0x113}, {336, Kind::Ext, 14.5L},
      {346, Kind::Ext, 15.5L},     {356, Kind::Ext, 16.5L}, {366, Kind::Ext, 18.5L},
      {376, Kind::Ext, 19.5L}};
  const std::size_t size = DIM == 3 ? 436 : 386;
  Bytes b(size, 0xAA);
  put_record(body_layout(), body, b.data());
  expect_image(b, size, DIM == 3 ? three : two);
}
