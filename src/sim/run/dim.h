// The shared simulation code is compiled once for three coordinates (vlm3d) and once for two
// (vlm2d); each build lives in its own namespace so the two can never be mixed.
#pragma once

#ifndef VLM_DIM
#error "VLM_DIM must be 3 or 2"
#endif

#if VLM_DIM == 3
#define SIM_NS d3
#elif VLM_DIM == 2
#define SIM_NS d2
#else
#error "VLM_DIM must be 3 or 2"
#endif

namespace sim::SIM_NS {
inline constexpr int DIM = VLM_DIM;
using real = long double;       // 80-bit x87 extended
using boolean = unsigned char;  // one byte: 0 false, any other value true
}  // namespace sim::SIM_NS
