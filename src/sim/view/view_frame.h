// The view frame. TAN, MOVECENTER and TURN serve both programs; the rest is each program's own
// (vlm3d: perspective, vlm2d: planar) and is defined in its folder. Both sets are declared in
// both builds so that shared code can choose with `if constexpr`.
#pragma once
#include <cstdint>

#include "sim/run/state.h"

namespace sim::SIM_NS {

real TAN(real x);
void MOVECENTER(real& c, real d);
void TURN(real& a, real& b, real phi);

// --- vlm3d
void RELATIVTOABSOLUT(State& st, real x, real y, real z, real& X, real& Y, real& Z);
void TURNBACK(State& st, real& vx, real& vy, real& vz);  // rotation of RELATIVTOABSOLUT only
void MAKEANGLES(State& st);
void VIEWMOVE(State& st, int axis, real d);        // axis 1 x, 2 y, 3 z
void VIEWTURN(State& st, int plane, real phi);     // plane 1 y-z, 2 x-z, 3 x-y
void VIEWCHANGE(State& st);
void REALTOSCREEN(State& st, real x, real y, real z, std::int32_t& sx, std::int32_t& sy);

// --- vlm2d
void RELATIVTOABSOLUT(State& st, real x, real y, real& X, real& Y);
void REALTOSCREEN(State& st, real x, real y, std::int32_t& sx, std::int32_t& sy);

}  // namespace sim::SIM_NS
