// The cache file: the ring written oldest first in the absolute frame, and read back as the
// ring length of the current body count needs, no shorter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_files_support.h"
#include "rtl/bytes.h"
#include "rtl/io_error.h"
#include "sim/run/record_files.h"
#include "support/fixture.h"

using namespace sim::SIM_NS;
using namespace record_files_support;

namespace {

const std::size_t kPoint = DIM == 3 ? 30 : 20;

// A file of `count` points: point r holds (r + 0.25, -r, r / 2).
Bytes points_file(std::size_t count) {
  Bytes b(count * kPoint);
  for (std::size_t r = 1; r <= count; ++r) {
    std::uint8_t* p = b.data() + (r - 1) * kPoint;
    rtl::put_extended(p, r + 0.25L);
    rtl::put_extended(p + 10, -static_cast<real>(r));
    if constexpr (DIM == 3) {
      rtl::put_extended(p + 20, r / 2.0L);
    }
  }
  return b;
}

// (x, y, z) in this build's point, without its z in two coordinates.
template <class P = POINT>
P point(real x, real y, real z) {
  if constexpr (requires(P p) { p.Z; }) {
    return P{x, y, z};
  } else {
    return P{x, y};
  }
}

real file_x(const Bytes& b, std::size_t r) { return rtl::get_extended(&b[(r - 1) * kPoint]); }

struct CacheFile : ::testing::Test, testing_support::FolderWorld {
  // Three bodies: a ring of 99999 entries, entry i at (i, -i, 0.5).
  void SetUp() override {
    st.OPTIONS.NUMOBJ = 3;
    st.OPTIONS.CACHESIZE = 99999;
    for (std::int32_t i = 1; i <= CACHEMAX; ++i) st.CACHE[i] = point(i, -i, 0.5L);
  }
};

}  // namespace

// The view shifted so that the absolute origin stands at working x = 1000.
TEST_F(CacheFile, SaveWritesTheOldestPointFirstInTheAbsoluteFrame) {
  st.TEMP.CACHEPOS = 5;
  if constexpr (DIM == 3) {
    st.TEMP.VIEWPOINTS[0] = {1000, 0, 0};
  } else {
    st.TEMP.VIEWORIGIN = {1000, 0};
  }
  save_cache(st, "c.cc");
  const Bytes b = read_bytes("c.cc");
  ASSERT_EQ(b.size(), 99999 * kPoint);
  EXPECT_EQ(file_x(b, 1), 5 - 1000);
  EXPECT_EQ(rtl::get_extended(&b[10]), -5);
  EXPECT_EQ(file_x(b, 99995), 99999 - 1000);
  EXPECT_EQ(file_x(b, 99996), 1 - 1000);
  EXPECT_EQ(file_x(b, 99999), 4 - 1000);
  if constexpr (DIM == 3) {
    EXPECT_EQ(rtl::get_extended(&b[20]), 0.5L);
  }
  EXPECT_EQ(st.CACHE[5].X, 5);  // the ring in memory is not changed
}

TEST_F(CacheFile, SaveFromTheRingStartOrAfterAFullRoundWritesEntriesInOrder) {
  for (std::int32_t pos : {1, 100000}) {
    st.TEMP.CACHEPOS = pos;
    save_cache(st, "c.cc");
    const Bytes b = read_bytes("c.cc");
    ASSERT_EQ(b.size(), 99999 * kPoint);
    EXPECT_EQ(file_x(b, 1), 1) << pos;
    EXPECT_EQ(file_x(b, 99999), 99999) << pos;
  }
}

TEST_F(CacheFile, SaveThenLoadGivesTheRingBackAndLeavesCachePos) {
  st.TEMP.CACHEPOS = 1;
  save_cache(st, "c.cc");
  testing_support::SimWorld other;
  other.st.OPTIONS.NUMOBJ = 3;
  other.st.TEMP.CACHEPOS = 777;
  other.st.CACHE[100000].X = 42;
  load_cache(other.st, "c.cc");
  for (std::int32_t i = 1; i <= 99999; ++i) {
    ASSERT_EQ(other.st.CACHE[i].X, i);
    ASSERT_EQ(other.st.CACHE[i].Y, -i);
  }
  EXPECT_EQ(other.st.CACHE[100000].X, 42);
  EXPECT_EQ(other.st.TEMP.CACHEPOS, 777);
}

// The ring length follows NUMOBJ: 100000 for 1 body, 99999 for 3, 99995 for 7. A longer file
// loads its first points; a shorter one is refused and the ring stays as it was.
TEST_F(CacheFile, LoadNeedsTheRingLengthOfTheBodyCount) {
  struct Case {
    std::int16_t numobj;
    std::size_t points;
    std::int32_t needed;
    bool accepted;
  };
  const std::vector<Case> cases = {{1, 100000, 100000, true}, {1, 99999, 100000, false},
                                   {3, 100000, 99999, true},  {3, 99998, 99999, false},
                                   {7, 99995, 99995, true},   {7, 99994, 99995, false}};
  for (const Case& c : cases) {
    SetUp();
    st.OPTIONS.NUMOBJ = c.numobj;
    st.CACHE[CACHEMAX].X = -1;
    write_bytes("c.cc", points_file(c.points));
    try {
      load_cache(st, "c.cc");
      EXPECT_TRUE(c.accepted) << c.numobj << " bodies, " << c.points << " points";
      EXPECT_EQ(st.CACHE[c.needed].X, c.needed + 0.25L);
      EXPECT_EQ(st.CACHE[c.needed].Y, -static_cast<real>(c.needed));
      if (c.needed < CACHEMAX) {
        EXPECT_EQ(st.CACHE[CACHEMAX].X, -1);
      }
    } catch (const rtl::IoError& e) {
      EXPECT_FALSE(c.accepted) << c.numobj << " bodies, " << c.points << " points";
      EXPECT_EQ(e.code(), 100);
      EXPECT_NE(e.reason().find(std::to_string(c.points)), std::string::npos) << e.reason();
      EXPECT_NE(e.reason().find(std::to_string(c.needed)), std::string::npos) << e.reason();
      for (std::int32_t i = 1; i < CACHEMAX; ++i) ASSERT_EQ(st.CACHE[i].X, i);
    }
  }
}
