// The scenario file: whole records only, a count of 1 to 1000, the name as long as its length
// byte says, and the start state written in the absolute frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "record_files_support.h"
#include "rtl/bytes.h"
#include "rtl/io_error.h"
#include "sim/run/file_layouts.h"
#include "sim/run/record_files.h"
#include "support/fixture.h"

using namespace sim::SIM_NS;
using namespace record_files_support;

namespace {

const std::size_t kRecord = DIM == 3 ? 436 : 386;
// Offsets of the format, written out here.
const int kMass = DIM == 3 ? 286 : 276;
const int kX = DIM == 3 ? 326 : 306;
const int kColor = DIM == 3 ? 364 : 334;
const int kVX0 = DIM == 3 ? 376 : 346;
const int kVY0 = DIM == 3 ? 386 : 356;
const int kX0 = DIM == 3 ? 406 : 366;
const int kY0 = DIM == 3 ? 416 : 376;

Bytes body_image(BODY& b) {
  Bytes out(kRecord);
  put_record(body_layout(), b, out.data());
  return out;
}

struct ScenarioFile : ::testing::Test, testing_support::FolderWorld {
  void SetUp() override {
    st.OPTIONS.NUMOBJ = 10;
    for (int i = 1; i <= 10; ++i) {
      BODY& b = st.OBJECTS[i];
      b.NAME = "Body " + std::to_string(i);
      b.MASS = i * 1e20L, b.X = i, b.Y = -i, b.Z = 0.5L * i, b.VX = 2 * i, b.VY = 3 * i,
      b.VZ = 4 * i;
      b.AX = 0.25L, b.SX = i, b.SY = -i, b.COLOR = static_cast<std::int16_t>(i), b.AUX = 7 * i;
    }
  }
};

}  // namespace

// 437 bytes: one whole record and one byte that is not read. The name's length byte says 5;
// the characters behind it are not part of the name.
TEST_F(ScenarioFile, OneRecordAndATrailingByteLoadOneBody) {
  Bytes file = image(kRecord + 1,
                     {{kMass, Kind::Ext, 1.9891e30L},
                      {kColor, Kind::I16, 224},
                      {kX0, Kind::Ext, -7.4394258e10L},
                      {kVY0, Kind::Ext, -13913.727L}},
                     0xEE);
  const std::string stored = "SonneXYZ";
  file[0] = 5;
  std::copy(stored.begin(), stored.end(), file.begin() + 1);
  write_bytes("one.sc", file);
  load_scenario(st, "one.sc");
  EXPECT_EQ(st.OPTIONS.NUMOBJ, 1);
  EXPECT_EQ(st.OBJECTS[1].NAME, "Sonne");
  EXPECT_EQ(st.OBJECTS[1].MASS, 1.9891e30L);
  EXPECT_EQ(st.OBJECTS[1].COLOR, 224);
  EXPECT_EQ(st.OBJECTS[1].X0, -7.4394258e10L);
  EXPECT_EQ(st.OBJECTS[1].VY0, -13913.727L);
  EXPECT_EQ(st.OBJECTS[2].NAME, "Body 2");  // out of use, kept
  EXPECT_EQ(st.OBJECTS[10].NAME, "Body 10");
}

// The last whole record is named "Last"; a part of a record behind it is not a body.
TEST_F(ScenarioFile, AThousandRecordsAreAcceptedWithOrWithoutAPartOfOneMore) {
  for (std::size_t part : {std::size_t{0}, std::size_t{1}, kRecord - 1}) {
    Bytes file(kRecord * 1000 + part, 0);
    file[kRecord * 999] = 4;
    std::copy_n("Last", 4, file.begin() + kRecord * 999 + 1);
    write_bytes("many.sc", file);
    st.OBJECTS[1000].NAME = "unread";
    load_scenario(st, "many.sc");
    EXPECT_EQ(st.OPTIONS.NUMOBJ, 1000) << part;
    EXPECT_EQ(st.OBJECTS[1].NAME, "") << part;
    EXPECT_EQ(st.OBJECTS[1000].NAME, "Last") << part;
  }
}

TEST_F(ScenarioFile, FilesWithNoWholeRecordOrTooManyAreRefusedAndChangeNothing) {
  struct Case {
    std::size_t bytes;
    std::string count;
  };
  const std::string too_many = "holds more than 1000 whole records";
  const std::vector<Case> cases = {{0, "holds 0 "},
                                   {kRecord - 1, "holds 0 "},
                                   {kRecord * 1001, too_many},
                                   {kRecord * 1500 + 7, too_many}};
  std::vector<Bytes> before;
  for (int i = 1; i <= 10; ++i) before.push_back(body_image(st.OBJECTS[i]));
  for (const Case& c : cases) {
    write_bytes("bad.sc", Bytes(c.bytes, 0x41));
    try {
      load_scenario(st, "bad.sc");
      ADD_FAILURE() << "accepted " << c.bytes << " bytes";
    } catch (const rtl::IoError& e) {
      EXPECT_EQ(e.code(), 100);
      EXPECT_NE(e.reason().find(c.count), std::string::npos) << e.reason();
    }
    EXPECT_EQ(st.OPTIONS.NUMOBJ, 10);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(body_image(st.OBJECTS[i]), before[i - 1]) << c.bytes;
  }
}

// In the frame right after a reset the start state becomes the working state, and the file
// brings every field back.
TEST_F(ScenarioFile, SaveThenLoadGivesTheBodiesBack) {
  st.OPTIONS.NUMOBJ = 3;
  save_scenario(st, "three.sc");
  EXPECT_EQ(std::filesystem::file_size("three.sc"), 3 * kRecord);
  EXPECT_EQ(st.TEMP.LOOPI, 3);
  testing_support::SimWorld other;
  other.st.OPTIONS.NUMOBJ = 10;
  load_scenario(other.st, "three.sc");
  EXPECT_EQ(other.st.OPTIONS.NUMOBJ, 3);
  for (int i = 1; i <= 3; ++i) {
    const BODY& b = other.st.OBJECTS[i];
    EXPECT_EQ(b.NAME, "Body " + std::to_string(i));
    EXPECT_EQ(b.X0, i);
    EXPECT_EQ(b.Y0, -i);
    EXPECT_EQ(b.VX0, 2 * i);
    EXPECT_EQ(b.VY0, 3 * i);
    if constexpr (DIM == 3) {
      EXPECT_EQ(b.Z0, 0.5L * i);
      EXPECT_EQ(b.VZ0, 4 * i);
    }
    EXPECT_EQ(body_image(other.st.OBJECTS[i]), body_image(st.OBJECTS[i]));
  }
}

// The view shifted by (10, 20, 30) and turned by a quarter in the x-y plane: the working point
// (11, 22, 33) is the absolute (2, -1, 3), the working velocity (4, 5, 6) the absolute (5, -4, 6).
TEST_F(ScenarioFile, SaveRefreshesTheStartStateInTheAbsoluteFrame) {
  st.OPTIONS.NUMOBJ = 1;
  BODY& b = st.OBJECTS[1];
  b.X = 11, b.Y = 22, b.Z = 33, b.VX = 4, b.VY = 5, b.VZ = 6;
  if constexpr (DIM == 3) {
    st.TEMP.VIEWPOINTS[0] = {10, 20, 30};
    st.TEMP.VIEWANGLES[2] = std::numbers::pi_v<real> / 2;
  } else {
    st.TEMP.VIEWORIGIN = {10, 20};
    st.TEMP.VIEWANGLE = std::numbers::pi_v<real> / 2;
  }
  save_scenario(st, "turned.sc");
  const real tol = 1e-15L;
  EXPECT_NEAR(b.X0, 2, tol);
  EXPECT_NEAR(b.Y0, -1, tol);
  EXPECT_NEAR(b.VX0, 5, tol);
  EXPECT_NEAR(b.VY0, -4, tol);
  if constexpr (DIM == 3) {
    EXPECT_NEAR(b.Z0, 3, tol);
    EXPECT_NEAR(b.VZ0, 6, tol);
  }
  const Bytes file = read_bytes("turned.sc");
  ASSERT_EQ(file.size(), kRecord);
  EXPECT_EQ(rtl::get_extended(&file[kX]), 11);  // working position as it stood
  EXPECT_NEAR(rtl::get_extended(&file[kX0]), 2, tol);
  EXPECT_NEAR(rtl::get_extended(&file[kY0]), -1, tol);
  EXPECT_NEAR(rtl::get_extended(&file[kVX0]), 5, tol);
}
