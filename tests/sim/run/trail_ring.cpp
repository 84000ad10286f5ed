// The trail ring in both builds: its size by body count, the fill in turn, the wrap of a write.
#include <gtest/gtest.h>

#include <cstdint>

#include "sim/run/trail_ring.h"
#include "support/fixture.h"

using namespace sim::SIM_NS;

namespace {

struct SizeCase {
  std::int32_t numobj, size;
};

class CacheSize : public testing::TestWithParam<SizeCase> {};

TEST_P(CacheSize, IsTheLargestMultipleOfTheBodyCountInTheTable) {
  EXPECT_EQ(cache_size(GetParam().numobj), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(ByBodyCount, CacheSize,
                         testing::Values(SizeCase{1, 100000}, SizeCase{3, 99999},
                                         SizeCase{7, 99995}, SizeCase{10, 100000},
                                         SizeCase{999, 99900}, SizeCase{1000, 100000},
                                         // no bodies: an empty ring, and nothing divides by 0
                                         SizeCase{0, 0}, SizeCase{-4, 0},
                                         // above the table: taken as the table's 1000 bodies
                                         SizeCase{1500, 100000}));

// Bodies at distinct places; every coordinate of body k names k.
class Ring : public testing::Test {
 protected:
  void bodies(int n) {
    st.OPTIONS.NUMOBJ = static_cast<std::int16_t>(n);
    st.OPTIONS.CACHESIZE = cache_size(n);
    for (int k = 1; k <= n; ++k) {
      st.OBJECTS[k].X = k;
      st.OBJECTS[k].Y = 10 * k;
      st.OBJECTS[k].Z = 100 * k;
    }
  }
  // Whether entry i holds body k's place, in the coordinates this build keeps.
  template <typename P = POINT>
  static bool holds(const P& p, int k) {
    bool same = p.X == k && p.Y == 10 * k;
    if constexpr (requires { p.Z; }) same = same && p.Z == 100 * k;
    return same;
  }
  void mark_all(real v) {
    for (auto& p : st.CACHE) p.X = v;
  }

  testing_support::SimWorld w;
  State& st = w.st;
};

TEST_F(Ring, InitFillsEveryEntryWithItsOwnerInTurnAndLeavesTheRestAndThePosition) {
  bodies(3);
  mark_all(-1);
  st.TEMP.CACHEPOS = 77;
  INITCACHE(st);
  EXPECT_TRUE(holds(st.CACHE[1], 1));
  EXPECT_TRUE(holds(st.CACHE[2], 2));
  EXPECT_TRUE(holds(st.CACHE[3], 3));
  EXPECT_TRUE(holds(st.CACHE[4], 1));
  EXPECT_TRUE(holds(st.CACHE[99998], 2));
  EXPECT_TRUE(holds(st.CACHE[99999], 3));
  EXPECT_EQ(st.CACHE[100000].X, -1);  // beyond CACHESIZE
  EXPECT_EQ(st.TEMP.CACHEPOS, 77);
}

TEST_F(Ring, WriteAfterTheLastBlockWrapsToTheStartFirst) {
  bodies(3);
  mark_all(-1);
  st.TEMP.CACHEPOS = 99999 + 1;
  WRITECACHE(st);
  EXPECT_TRUE(holds(st.CACHE[1], 1));
  EXPECT_TRUE(holds(st.CACHE[2], 2));
  EXPECT_TRUE(holds(st.CACHE[3], 3));
  EXPECT_EQ(st.CACHE[4].X, -1);
  EXPECT_EQ(st.TEMP.CACHEPOS, 4);
}

TEST_F(Ring, WriteOfTheLastBlockEndsBeyondTheRingWithoutWrapping) {
  bodies(7);
  mark_all(-1);
  st.TEMP.CACHEPOS = 99995 - 7 + 1;
  WRITECACHE(st);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(holds(st.CACHE[99988 + k], k)) << k;
  EXPECT_EQ(st.CACHE[1].X, -1);
  EXPECT_EQ(st.TEMP.CACHEPOS, 99996);
}

TEST_F(Ring, AppendsOneSnapshotPerWrite) {
  bodies(2);
  st.TEMP.CACHEPOS = 1;
  WRITECACHE(st);
  st.OBJECTS[1].X = 1;  // unchanged bodies write the same snapshot again
  WRITECACHE(st);
  EXPECT_TRUE(holds(st.CACHE[3], 1));
  EXPECT_TRUE(holds(st.CACHE[4], 2));
  EXPECT_EQ(st.TEMP.CACHEPOS, 5);
}

TEST_F(Ring, WithoutBodiesNothingIsFilledOrWritten) {
  bodies(0);
  st.OPTIONS.CACHESIZE = 100000;  // a stale size does not bring entries into use
  mark_all(-1);
  st.TEMP.CACHEPOS = 5;
  INITCACHE(st);
  WRITECACHE(st);
  EXPECT_EQ(st.CACHE[1].X, -1);
  EXPECT_EQ(st.CACHE[5].X, -1);
  EXPECT_EQ(st.TEMP.CACHEPOS, 1);
}

TEST_F(Ring, ABodyCountAboveTheTableWritesOnlyTheTable) {
  bodies(1000);
  st.OPTIONS.NUMOBJ = 1200;
  st.TEMP.CACHEPOS = 1;
  WRITECACHE(st);
  EXPECT_TRUE(holds(st.CACHE[1000], 1000));
  EXPECT_EQ(st.TEMP.CACHEPOS, 1001);
}

TEST_F(Ring, AStalePositionNearTheTableEndRestartsAtTheFirstEntry) {
  bodies(3);
  st.OPTIONS.CACHESIZE = 100000;  // not a multiple of 3, as no INIT leaves it
  st.TEMP.CACHEPOS = 100000;
  WRITECACHE(st);
  EXPECT_TRUE(holds(st.CACHE[1], 1));
  EXPECT_EQ(st.TEMP.CACHEPOS, 4);
}

}  // namespace
