// A plain reference of the integration step, written straight from its definition: every ordered
// pair on its own, the two energy sums apart. The tests hold the real step to it bit for bit and
// the benchmarks time the real step against it. Also: random systems to run both on.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "sim/run/physics.h"
#include "sim/run/state.h"

namespace reference {

namespace s = sim::SIM_NS;
using s::real;

inline real sayr(const s::BODY& a, const s::BODY& b) {
  const real dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  if constexpr (s::DIM == 3) return std::sqrt(((dz * dz) + (dy * dy)) + (dx * dx));
  return std::sqrt((dy * dy) + (dx * dx));
}

inline void forces(s::State& st) {
  auto& t = st.TEMP;
  auto& b = st.OBJECTS;
  const int n = st.OPTIONS.NUMOBJ;
  t.AMAX = 0;
  t.RMIN = sayr(b[1], b[2]);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      const real r = sayr(b[i], b[j]);
      const real f = (s::G * b[j].MASS) / (r * r);
      const real dx = b[j].X - b[i].X, dy = b[j].Y - b[i].Y, dz = b[j].Z - b[i].Z;
      if (f > t.AMAX) t.AMAX = f;
      if (r < t.RMIN) t.RMIN = r;
      b[i].AX = b[i].AX + (dx / r) * f;
      b[i].AY = b[i].AY + (dy / r) * f;
      if constexpr (s::DIM == 3) b[i].AZ = b[i].AZ + (dz / r) * f;
    }
}

inline void moves(s::State& st) {
  const real dt = st.TEMP.DT;
  for (int i = 1; i <= st.OPTIONS.NUMOBJ; ++i) {
    s::BODY& b = st.OBJECTS[i];
    b.X = b.X + b.VX * dt;
    b.Y = b.Y + b.VY * dt;
    if constexpr (s::DIM == 3) b.Z = b.Z + b.VZ * dt;
    b.X = b.X + (0.5L * b.AX) * (dt * dt);
    b.Y = b.Y + (0.5L * b.AY) * (dt * dt);
    if constexpr (s::DIM == 3) b.Z = b.Z + (0.5L * b.AZ) * (dt * dt);
    b.VX = b.VX + dt * b.AX;
    b.VY = b.VY + dt * b.AY;
    if constexpr (s::DIM == 3) b.VZ = b.VZ + dt * b.AZ;
    b.AX = b.AY = b.AZ = 0;
  }
}

// The total energy, or with `act` the act energy (potential terms counted positive).
inline real energy(const s::State& st, bool act) {
  real w = 0;
  const int n = st.OPTIONS.NUMOBJ;
  for (int i = 1; i <= n; ++i) {
    const s::BODY& bi = st.OBJECTS[i];
    real v2 = bi.VX * bi.VX + bi.VY * bi.VY;
    if constexpr (s::DIM == 3) v2 = v2 + bi.VZ * bi.VZ;
    w = (0.5L * bi.MASS) * v2 + w;
    for (int j = i + 1; j <= n; ++j) {
      const real p = ((s::G * bi.MASS) * st.OBJECTS[j].MASS) / sayr(bi, st.OBJECTS[j]);
      w = act ? w + p : w - p;
    }
  }
  return w;
}

// One step at constant dt with the checks switched off: forces, moves, energies, counters.
inline void step(s::State& st) {
  auto& t = st.TEMP;
  forces(st);
  moves(st);
  t.ENERGY = energy(st, false);
  t.ACTENERGY = energy(st, true);
  t.WACTDEV = std::fabs((t.ENERGY - t.ENERGYPREV) / t.ACTENERGY) + t.WACTDEV;
  t.WDEV = std::fabs((t.ENERGY - t.ENERGY0) / t.ENERGY0);
  t.ENERGYPREV = t.ENERGY;
  t.STEPNO = t.STEPNO + 1;
  t.TIME = t.TIME + t.DT;
}

// The ten value bytes of an extended real (the rest of its storage is padding).
inline bool same_bits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }

// n bodies spread over a cube of ±1e11 m with planetary masses and speeds; a few share a
// coordinate with their neighbour so that zero differences occur. The run stays at constant dt
// (mode 1) with every check off.
inline void random_system(s::State& st, int n, unsigned seed, real dt) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> pos(-1e11, 1e11), vel(-3e4, 3e4), lg(20, 27);
  st.OPTIONS.NUMOBJ = static_cast<std::int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    s::BODY& b = st.OBJECTS[i];
    b.X = pos(gen);
    b.Y = pos(gen);
    b.Z = s::DIM == 3 ? pos(gen) : 0;
    b.VX = vel(gen);
    b.VY = vel(gen);
    b.VZ = s::DIM == 3 ? vel(gen) : 0;
    b.MASS = std::pow(10.0L, static_cast<real>(lg(gen)));
    if (i > 1 && i % 7 == 0) b.X = st.OBJECTS[i - 1].X;
  }
  st.OPTIONS.DTMODE = 1;
  st.OPTIONS.WCHECK = st.OPTIONS.WACTCHECK = st.OPTIONS.TCHECK = 0;
  st.TEMP.DT = dt;
  st.TEMP.ENERGY0 = st.TEMP.ENERGYPREV = energy(st, false);
}

}  // namespace reference
