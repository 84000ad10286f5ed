// The built-in start scenarios. Every value is the decimal number as written, rounded once to
// the extended type (hence the L suffixes).
#include "sim/run/builtin_scenarios.h"

#include <cstdint>
#include <span>

#include "sim/run/body_motion.h"

namespace sim::SIM_NS {

namespace {

struct BuiltinBody {
  const char* name;
  real vx, vy, vz;  // m/s
  real x, y, z;     // m
  real mass;        // kg
  std::int16_t color;
};

// The Sun and the nine planets; the planets come first, so the searches seeded by the pair
// (1, 2) start from Merkur and Venus.
constexpr BuiltinBody solar_system[] = {
    {"Merkur", 5321.3382L, -38833.183L, -21294.218L, -5.8698614e10L, -1.9469953e10L, -4.3089572e9L,
     3.3022e23L, 3},
    {"Venus", 17888.148L, -27065.406L, -13307.215L, -9.2373079e10L, -5.3109862e10L, -1.8043283e10L,
     4.869e24L, 60},
    {"Erde", -26191.522L, -13913.727L, -6033.0189L, -7.4394258e10L, 1.1653889e11L, 5.0530465e10L,
     6.0477e24L, 224},
    {"Mars", 403.96619L, -20140.41L, -9248.5247L, -2.4710151e11L, 2.2547541e9L, 7.7243065e9L,
     6.4191e23L, 240},
    {"Jupiter", 12861.518L, -335.21004L, -457.09248L, -6.599316e10L, -7.239135e11L, -3.086949e11L,
     1.8992e27L, 101},
    {"Saturn", 5711.806L, -6770.2577L, -3041.5013L, -1.125379e12L, -8.924259e11L, -3.201879e11L,
     5.6856e26L, 12},
    {"Uranus", 6370.3603L, -2374.9683L, -1130.534L, -9.62647e11L, -2.45313e12L, -1.06077e12L,
     8.6978e25L, 243},
    {"Neptun", 5414.5096L, 19.213976L, -126.94003L, -5.03247e10L, -4.190197e12L, -1.713842e12L,
     1.0299e26L, 19},
    {"Pluto", 3248.0918L, -4566.9182L, -2400.0623L, -3.687427e12L, -2.495421e12L, 3.31982e11L,
     1.5301e22L, 96},
    {"Sonne", 0, 0, 0, 0, 0, 0, 1.9891e30L, 0},
};

// Three bodies in the plane (no z: those columns are 0).
constexpr BuiltinBody three_bodies[] = {
    {"Objekt 1", 20, -15, 0, 0, -100, 0, 1e15L, 3},
    {"Objekt 2", 10, 3, 0, 134, 200, 0, 5e15L, 60},
    {"Objekt 3", 15, 10, 0, -130, -60, 0, 3e15L, 224},
};

}  // namespace

void install_builtin_scenario(State& st) {
  const std::span<const BuiltinBody> table = DIM == 3 ? std::span<const BuiltinBody>(solar_system)
                                                      : std::span<const BuiltinBody>(three_bodies);
  st.OPTIONS.NUMOBJ = static_cast<std::int16_t>(table.size());
  for (std::size_t k = 0; k < table.size(); ++k) {
    const BuiltinBody& s = table[k];
    BODY& b = st.OBJECTS[k + 1];
    b.NAME = s.name;
    set_working_state(b, s.vx, s.vy, s.vz, s.x, s.y, s.z);
    b.MASS = s.mass;
    b.COLOR = s.color;
    b.AUX = 0;
  }
}

}  // namespace sim::SIM_NS
