// links: vlm3d_core
// The redraw of a full trail ring, one view turn of it and one complete-style log of 1000
// bodies, each beside a naive loop that evaluates TAN, sine and cosine for every point as the
// routines are written, the reference for the per-call precomputation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>

#include "bench_world.h"
#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/run/trail_ring.h"
#include "sim/view/view_frame.h"

using namespace bench;

namespace {

// A 1600x1200 run of ten bodies whose full ring is spread in front of the eye.
struct World : BenchWorld {
  explicit World(int numobj = 10) {
    graphics(1600, 1200);
    st.OPTIONS.SCREENH = 1200;
    st.OPTIONS.ANGLE = 1;
    st.OPTIONS.NUMOBJ = static_cast<std::int16_t>(numobj);
    st.OPTIONS.CACHESIZE = cache_size(numobj);
    st.OPTIONS.REFPOINTS = {POINT3{0, 0, 0}, POINT3{1, 0, 0}, POINT3{0, 1, 0}};
    st.TEMP.VIEWPOINTS = st.OPTIONS.REFPOINTS;
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> side(-1e12, 1e12), depth(1e11, 5e12);
    for (std::int32_t i = 1; i <= st.OPTIONS.CACHESIZE; ++i)
      st.CACHE[i] = POINT3{side(gen), side(gen), depth(gen)};
    for (int k = 1; k <= numobj; ++k) {
      BODY& b = st.OBJECTS[k];
      b.NAME = "body " + rtl::int_text(k);
      b.COLOR = static_cast<std::int16_t>(k);
      b.MASS = 1e24L * k;
      b.X = side(gen), b.Y = side(gen), b.Z = depth(gen);
      b.VX = side(gen) * 1e-8, b.VY = side(gen) * 1e-8, b.VZ = side(gen) * 1e-8;
    }
  }
};

// --- the naive references, every operation per point as written

void naive_realtoscreen(State& st, real x, real y, real z, std::int32_t& sx, std::int32_t& sy) {
  st.TEMP.ONSCREEN = 0;
  if (!(z > 0)) return;
  const real t = TAN(st.OPTIONS.ANGLE / 2);
  const real px = (st.OPTIONS.SCREENH * x) * (1 / (z * t));
  const real py = (st.OPTIONS.SCREENH * y) * (1 / (z * t));
  if (!(px > -32768 && px < 32767 && py > -32768 && py < 32767)) return;
  sx = rtl::ROUND(px) + st.kit.GETMAXX() / 2;
  sy = st.kit.GETMAXY() - (rtl::ROUND(py) + st.kit.GETMAXY() / 2);
  st.TEMP.ONSCREEN = 1;
}

void naive_restorecache(State& st) {
  std::int32_t i = 1, j = 1, sx = 0, sy = 0;
  while (i <= st.OPTIONS.CACHESIZE) {
    if (j > st.OPTIONS.NUMOBJ) j = 1;
    const POINT3& p = st.CACHE[i];
    naive_realtoscreen(st, p.X, p.Y, p.Z, sx, sy);
    if (st.TEMP.ONSCREEN) st.kit.PUTPIXEL(sx, sy, st.OBJECTS[j].COLOR);
    ++i;
    ++j;
  }
}

// The view turn in the x-z plane, as key 6 makes it.
void naive_view_turn(State& st, real phi) {
  for (int i = 1; i <= st.OPTIONS.NUMOBJ; ++i) {
    BODY& b = st.OBJECTS[i];
    TURN(b.X, b.Z, phi);
    TURN(b.VX, b.VZ, phi);
  }
  for (std::int32_t i = 1; i <= st.OPTIONS.CACHESIZE; ++i) TURN(st.CACHE[i].X, st.CACHE[i].Z, phi);
  for (POINT3& p : st.TEMP.VIEWPOINTS) TURN(p.X, p.Z, phi);
}

void naive_view_change(State& st) {
  st.kit.BAR(0, 0, st.kit.GETMAXX(), st.kit.GETMAXY(), st.OPTIONS.BGCOLOR);
  MAKEANGLES(st);
  RELATIVTOABSOLUT(st, 0, 0, 0, st.TEMP.VIEWPOS.X, st.TEMP.VIEWPOS.Y, st.TEMP.VIEWPOS.Z);
  naive_restorecache(st);
  st.TEMP.LASTKEY = ' ';
}

// --- the benchmarks

void BM_RestoreCache(benchmark::State& state) {
  World w;
  for (auto _ : state) RESTORECACHE(w.st);
}
BENCHMARK(BM_RestoreCache)->Unit(benchmark::kMillisecond);

void BM_RestoreCacheNaive(benchmark::State& state) {
  World w;
  for (auto _ : state) naive_restorecache(w.st);
}
BENCHMARK(BM_RestoreCacheNaive)->Unit(benchmark::kMillisecond);

// Alternating turns keep the data where it was.
template <typename Turn>
void alternate_turns(benchmark::State& state, Turn turn) {
  World w;
  real phi = 0.01L;
  for (auto _ : state) {
    turn(w.st, phi);
    phi = -phi;
  }
}

void BM_ViewTurn(benchmark::State& state) {
  alternate_turns(state, [](State& st, real phi) { VIEWTURN(st, 2, phi); });
}
BENCHMARK(BM_ViewTurn)->Unit(benchmark::kMillisecond);

void BM_ViewTurnNaive(benchmark::State& state) { alternate_turns(state, naive_view_turn); }
BENCHMARK(BM_ViewTurnNaive)->Unit(benchmark::kMillisecond);

// The whole key: the turn and the view change with its redraw.
void BM_ViewTurnKey(benchmark::State& state) {
  alternate_turns(state, [](State& st, real phi) {
    VIEWTURN(st, 2, phi);
    VIEWCHANGE(st);
  });
}
BENCHMARK(BM_ViewTurnKey)->Unit(benchmark::kMillisecond);

void BM_ViewTurnKeyNaive(benchmark::State& state) {
  alternate_turns(state, [](State& st, real phi) {
    naive_view_turn(st, phi);
    naive_view_change(st);
  });
}
BENCHMARK(BM_ViewTurnKeyNaive)->Unit(benchmark::kMillisecond);

// 1000 bodies in the complete style, every call logged; the file is made anew now and then so
// that it stays small.
void BM_LogFile1000(benchmark::State& state) {
  World w(1000);
  w.st.OPTIONS.LOGNAME = "/tmp/vlm-bench-view.log";
  w.st.OPTIONS.LOGEASY = 0;
  w.st.OPTIONS.LOGON = 1;
  w.st.OPTIONS.LOGALL = 1;
  w.st.TEMP.STEPNO = 123456;
  w.st.TEMP.TIME = 3.15576e7L;
  w.st.TEMP.VIEWANGLES = {0.1L, 0.2L, 0.3L};
  INITLOG(w.st);
  int calls = 0;
  for (auto _ : state) {
    LOGFILE(w.st);
    if (++calls % 100 == 0) {
      state.PauseTiming();
      INITLOG(w.st);
      state.ResumeTiming();
    }
  }
  w.st.LOGTEXT.CLOSE();
  std::remove("/tmp/vlm-bench-view.log");
}
BENCHMARK(BM_LogFile1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
