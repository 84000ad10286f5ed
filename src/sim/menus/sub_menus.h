// The sub-menus of the main menu. Each shows its screen once, carries out the choice and
// returns the screen to show next.
#pragma once
#include <cstdint>

#include "sim/menus/main_menu.h"

namespace sim::SIM_NS {

Screen M_EINST(State& st);
Screen M_GRAFIK(State& st);
Screen M_AUFL(State& st);
Screen M_SONST(State& st);
Screen M_RECHEN(State& st);
Screen M_DT(State& st);
Screen M_ENERG(State& st);
Screen M_LOG(State& st);
Screen M_SCNOPT(State& st);
Screen M_EXTRA(State& st);
Screen M_HILFE(State& st);

// Steps inside those screens' actions.
void M_INFO(State& st);
void COLTAB(State& st);
void M_SCNNEU(State& st);
void M_SCNBEA(State& st, std::int16_t k);

}  // namespace sim::SIM_NS
