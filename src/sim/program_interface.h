// What each program's own folder (src/vlm3d, src/vlm2d) supplies to the shared code, by the file
// that defines it. The shared code calls these and never defines them; each build sees only its
// own dimension's set, so shared code that needs a routine of one set alone says so with
// `#if VLM_DIM == 3`.
#pragma once
#include <cstdint>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// --- keys.cpp: the program's own key table; the commands both hold are in screens/key_dispatch
// A letter comes in upper case, whichever was typed; LASTKEY keeps the key as it was read.
void key_command(State& st, std::uint8_t key);
// An extended key by its scan code.
void extended_key_command(State& st, std::uint8_t scan);

// --- log.cpp: the log file
// Creates the log file anew and writes its header. On failure the log stays closed (the run
// goes on without one) and the IoError is thrown to the caller; a name of one of the program's
// own files is refused with the open log kept (see create_log).
void INITLOG(State& st);
// The lines of one step, when the log's cadence says so.
void LOGFILE(State& st);

// --- panel.cpp: the information panel and the message line, on their cadence
void SHOW(State& st);

// --- plot.cpp: the projection of the trail ring and of the bodies
void RESTORECACHE(State& st);  // the whole ring drawn again
void SCREEN(State& st);        // the bodies of one step plotted

// --- startup.cpp: settings (a missing file ends the program before any window), fonts, the
// built-in bodies, the reset, a fresh log and the menu mode; Esc opens the menu first.
void startup(State& st);

// --- view.cpp: the view frame
#if VLM_DIM == 3
void RELATIVTOABSOLUT(State& st, real x, real y, real z, real& X, real& Y, real& Z);
void TURNBACK(State& st, real& vx, real& vy, real& vz);  // rotation of RELATIVTOABSOLUT only
void MAKEANGLES(State& st);
void VIEWMOVE(State& st, int axis, real d);     // axis 1 x, 2 y, 3 z
void VIEWTURN(State& st, int plane, real phi);  // plane 1 y-z, 2 x-z, 3 x-y
void VIEWCHANGE(State& st);
void REALTOSCREEN(State& st, real x, real y, real z, std::int32_t& sx, std::int32_t& sy);
#else
void RELATIVTOABSOLUT(State& st, real x, real y, real& X, real& Y);
void REALTOSCREEN(State& st, real x, real y, std::int32_t& sx, std::int32_t& sy);
#endif

}  // namespace sim::SIM_NS
