// Settings, scenario and cache files: fixed binary layouts, read all or nothing, saved atomically.
#pragma once
#include <string>

#include "sim/run/state.h"

namespace sim::SIM_NS {

void save_settings(State& st, const std::string& name);
void load_settings(State& st, const std::string& name);
// The start-up replaces NUMOBJ with the built-in system's count, so any count it holds will do.
void load_start_settings(State& st, const std::string& name);
void save_scenario(State& st, const std::string& name);
void load_scenario(State& st, const std::string& name);
void save_cache(State& st, const std::string& name);
void load_cache(State& st, const std::string& name);

// The names each program knows them by.
inline void SAVEIN3(State& st, const std::string& n) { save_settings(st, n); }
inline void LOADIN3(State& st, const std::string& n) { load_settings(st, n); }
inline void SAVESC3(State& st, const std::string& n) { save_scenario(st, n); }
inline void LOADSC3(State& st, const std::string& n) { load_scenario(st, n); }
inline void SAVECC3(State& st, const std::string& n) { save_cache(st, n); }
inline void LOADCC3(State& st, const std::string& n) { load_cache(st, n); }
inline void SAVEINI(State& st, const std::string& n) { save_settings(st, n); }
inline void LOADINI(State& st, const std::string& n) { load_settings(st, n); }
inline void SAVESCN(State& st, const std::string& n) { save_scenario(st, n); }
inline void LOADSCN(State& st, const std::string& n) { load_scenario(st, n); }
inline void SAVECCH(State& st, const std::string& n) { save_cache(st, n); }
inline void LOADCCH(State& st, const std::string& n) { load_cache(st, n); }

// The fixed names of the start and the exit.
inline const char* settings_file_name() { return DIM == 3 ? "velmora.in3" : "velmora.ini"; }
inline const char* scenario_file_name() { return DIM == 3 ? "velmora.sc3" : "velmora.scn"; }
inline const char* cache_file_name() { return DIM == 3 ? "velmora.cc3" : "velmora.cch"; }

}  // namespace sim::SIM_NS
