// TEMPORARY scaffolding while the pieces are written in parallel: weak stand-ins that the real
// definitions replace at link time. This file is deleted once every routine exists.
#include <stdexcept>

#include "sim/cache.h"
#include "sim/checks.h"
#include "sim/files.h"
#include "sim/log.h"
#include "sim/menu.h"
#include "sim/physics.h"
#include "sim/program.h"
#include "sim/scenario.h"
#include "sim/submenus.h"
#include "sim/view.h"

// The attribute is a GCC and Clang extension. Replacement goes by the linker symbol, so namespace,
// name and parameter types must all match: a definition with a different parameter list is a
// separate overload, and the weak one stays for callers of its own signature.
#define WEAK __attribute__((weak))
#define TODO(name) throw std::logic_error("not written yet: " name)

namespace sim::SIM_NS {

WEAK void INIT(State&) { TODO("INIT"); }
WEAK real SAYR(State&, std::int16_t, std::int16_t) { TODO("SAYR"); }
WEAK real SAYMINR(State&) { TODO("SAYMINR"); }
WEAK real SAYMAXA(State&) { TODO("SAYMAXA"); }
WEAK void GFS(State&, std::int32_t, std::int32_t, real&, real&, real&) { TODO("GFS"); }
WEAK void MOVE(State&, real, real, real) { TODO("MOVE"); }
WEAK void SPEED(State&, real, real, real) { TODO("SPEED"); }
WEAK void MAKET(State&) { TODO("MAKET"); }
WEAK void STEP(State&) { TODO("STEP"); }
// switch_log calls this after flipping LOGON, so a throw from here leaves the switch changed but
// LOGSTEPS, LOGCOUNT and MESSAGE as they were.
WEAK std::int32_t cadence_steps(real, real) { TODO("cadence_steps"); }
WEAK std::int32_t rescale_counter(std::int32_t, std::int32_t, std::int32_t) { TODO("rescale_counter"); }

WEAK real SAYENERGY(State&) { TODO("SAYENERGY"); }
WEAK real SAYACTENERGY(State&) { TODO("SAYACTENERGY"); }
WEAK void CHECKENERGY(State&) { TODO("CHECKENERGY"); }
WEAK void CHECKT(State&) { TODO("CHECKT"); }

// view_frame.cpp holds ordinary definitions of TAN, MOVECENTER and TURN with these signatures, and
// they win wherever it is linked in.
WEAK real TAN(real) { TODO("TAN"); }
WEAK void MOVECENTER(real&, real) { TODO("MOVECENTER"); }
WEAK void TURN(real&, real&, real) { TODO("TURN"); }
WEAK void RELATIVTOABSOLUT(State&, real, real, real, real&, real&, real&) { TODO("RELATIVTOABSOLUT"); }
WEAK void TURNBACK(State&, real&, real&, real&) { TODO("TURNBACK"); }
WEAK void MAKEANGLES(State&) { TODO("MAKEANGLES"); }
WEAK void VIEWMOVE(State&, int, real) { TODO("VIEWMOVE"); }
WEAK void VIEWTURN(State&, int, real) { TODO("VIEWTURN"); }
WEAK void VIEWCHANGE(State&) { TODO("VIEWCHANGE"); }
WEAK void REALTOSCREEN(State&, real, real, real, std::int32_t&, std::int32_t&) { TODO("REALTOSCREEN"); }
// Overloads with one coordinate fewer than their namesakes above. Each has a symbol of its own, so
// defining the spatial version leaves the planar one weak; the "2D" in the text tells which was
// reached.
WEAK void RELATIVTOABSOLUT(State&, real, real, real&, real&) { TODO("RELATIVTOABSOLUT 2D"); }
WEAK void REALTOSCREEN(State&, real, real, std::int32_t&, std::int32_t&) { TODO("REALTOSCREEN 2D"); }

WEAK std::int32_t cache_size(std::int32_t) { TODO("cache_size"); }
WEAK void INITCACHE(State&) { TODO("INITCACHE"); }
WEAK void WRITECACHE(State&) { TODO("WRITECACHE"); }
// redraw_screen calls this after its clear, so a throw from here leaves the screen in plain
// BGCOLOR.
WEAK void RESTORECACHE(State&) { TODO("RESTORECACHE"); }
WEAK void SCREEN(State&) { TODO("SCREEN"); }

WEAK void INITLOG(State&) { TODO("INITLOG"); }
WEAK void LOGFILE(State&) { TODO("LOGFILE"); }
// clock_text builds each of its three fields with this; the definition in leading_zero.cpp takes
// over once linked in.
WEAK std::string LEADINGZERO(std::uint16_t) { TODO("LEADINGZERO"); }

WEAK void save_settings(State&, const std::string&) { TODO("save_settings"); }
WEAK void load_settings(State&, const std::string&) { TODO("load_settings"); }
WEAK void save_scenario(State&, const std::string&) { TODO("save_scenario"); }
WEAK void load_scenario(State&, const std::string&) { TODO("load_scenario"); }
WEAK void save_cache(State&, const std::string&) { TODO("save_cache"); }
WEAK void load_cache(State&, const std::string&) { TODO("load_cache"); }

WEAK void install_builtin_scenario(State&) { TODO("install_builtin_scenario"); }

WEAK int MENUSCREEN(State&, std::string_view, int, int, std::span<const MenuItem>) { TODO("MENUSCREEN"); }
WEAK void TOGGLE(boolean&) { TODO("TOGGLE"); }
WEAK void EDITREAL(State&, real&, int, int) { TODO("EDITREAL"); }
WEAK void EDITINT16(State&, std::int16_t&, int, int) { TODO("EDITINT16"); }
WEAK void EDITINT32(State&, std::int32_t&, int, int) { TODO("EDITINT32"); }
WEAK void ERRORSCREEN(State&, const rtl::IoError&) { TODO("ERRORSCREEN"); }
WEAK void M_MAIN(State&) { TODO("M_MAIN"); }

// Until the sub-menus exist, each shows the main menu again.
WEAK Screen M_EINST(State&) { return Screen::Main; }
WEAK Screen M_GRAFIK(State&) { return Screen::Main; }
WEAK Screen M_AUFL(State&) { return Screen::Main; }
WEAK Screen M_SONST(State&) { return Screen::Main; }
WEAK Screen M_RECHEN(State&) { return Screen::Main; }
WEAK Screen M_DT(State&) { return Screen::Main; }
WEAK Screen M_ENERG(State&) { return Screen::Main; }
WEAK Screen M_LOG(State&) { return Screen::Main; }
WEAK Screen M_SCNOPT(State&) { return Screen::Main; }
WEAK Screen M_EXTRA(State&) { return Screen::Main; }
WEAK Screen M_HILFE(State&) { return Screen::Main; }
WEAK void M_INFO(State&) {}
WEAK void COLTAB(State&) {}
WEAK void M_SCNNEU(State&) {}
WEAK void M_SCNBEA(State&, std::int16_t) {}

WEAK void GI(State&) { TODO("GI"); }
WEAK void PASS(State&) { TODO("PASS"); }
WEAK void EXITSAVES(State&) { TODO("EXITSAVES"); }
// Throws before a key is read, so LASTKEY keeps its value.
WEAK void KEYCHECK(State&) { TODO("KEYCHECK"); }
WEAK void SHOW(State&) { TODO("SHOW"); }

}  // namespace sim::SIM_NS
