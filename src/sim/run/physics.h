// Run reset, the gravity step and the time-step rules.
#pragma once
#include <cstdint>

#include "sim/run/state.h"

namespace sim::SIM_NS {

inline constexpr real G = 6.67259e-11L;  // m³/(kg·s²)

// The common reset of a run: leaves it stopped at its start state.
void INIT(State& st);

real SAYR(State& st, std::int16_t i, std::int16_t j);
real SAYMINR(State& st);
real SAYMAXA(State& st);
void GFS(State& st, std::int32_t i, std::int32_t j, real& ax, real& ay, real& az);
void MOVE(State& st, real dx, real dy, real dz);
void SPEED(State& st, real ax, real ay, real az);
void MAKET(State& st);

// One integration step of the main loop: plot, log, forces, moves, checks, time, next dt.
void STEP(State& st);

// Steps between two events of a cadence: Round(1 / (rate · dt)), 1 where that is 0.
std::int32_t cadence_steps(real per_second, real dt);
// A cadence counter kept in proportion when its step count changes.
std::int32_t rescale_counter(std::int32_t counter, std::int32_t new_count, std::int32_t old_count);
// The log cadence restarted: LOGSTEPS recomputed, the next entry LOGSTEPS steps from now.
void restart_log_cadence(State& st);
// The plot and then the log cadence re-fitted to DT: each step count recomputed, its counter
// rescaled in proportion, so the rate in simulated time and the place in the interval stay.
void refit_cadences(State& st);

}  // namespace sim::SIM_NS
