// The records the whole system works on: bodies, settings and run flags, run state, trail ring.
// The in-memory layout is ours; the file layouts are the tables in file_layouts.cpp. Both builds
// hold the z fields in memory so that shared code compiles once; the 2D build never uses them
// and its files do not store them.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "kit/kit.h"
#include "sim/run/dim.h"

namespace sim::SIM_NS {

inline constexpr int MAXOBJ = 1000;
inline constexpr std::int32_t CACHEMAX = 100000;

struct POINT3 {
  real X = 0, Y = 0, Z = 0;  // m
};
struct POINT2 {
  real X = 0, Y = 0;  // m
};
using POINT = std::conditional_t<DIM == 3, POINT3, POINT2>;

struct BODY {
  std::string NAME;                // at most 255 characters
  real VX = 0, VY = 0, VZ = 0;     // m/s, working frame
  real MASS = 0;                   // kg
  real AX = 0, AY = 0, AZ = 0;     // m/s², accumulated over one force pass
  real X = 0, Y = 0, Z = 0;        // m, working frame
  std::int32_t SX = 0, SY = 0;     // pixels, last plotted point
  std::int16_t COLOR = 0;          // palette index
  real AUX = 0;                    // carried, shown and logged; never computed
  real VX0 = 0, VY0 = 0, VZ0 = 0;  // m/s, absolute frame, start state
  real X0 = 0, Y0 = 0, Z0 = 0;     // m, absolute frame, start state
};

struct OPTIONSREC {
  std::int16_t RESOLUTION = 0;        // 1 = 800x600, 2 = 1024x768, 3 = 1280x1024, 4 = 1600x1200
  std::int16_t NUMOBJ = 0;            // bodies in use
  real LOGSPERSEC = 0;                // log entries per simulated second
  std::array<POINT3, 3> REFPOINTS{};  // m, absolute: origin, x tip, y tip (3D only)
  boolean STOPPED = 0;
  boolean PANEL = 0;
  boolean LOGON = 0;
  boolean WCHECK = 0;
  boolean WACTCHECK = 0;
  boolean KEEPCACHE = 0;  // 3D only
  boolean TCHECK = 0;
  boolean LOGEASY = 0;
  boolean QUIT = 0;
  boolean STARTED = 0;
  boolean SPECIALINPUT = 0;
  boolean LOGALL = 0;
  boolean ALLPIXEL = 0;
  std::int32_t CACHESIZE = 0;   // entries of the trail ring in use
  std::int32_t SHOWCYCLE = 0;   // main-loop passes per panel refresh; idle delay length
  std::int32_t PIXELSTEPS = 0;  // integration steps per plot
  std::int32_t LOGSTEPS = 0;    // integration steps per log entry
  real WACTLIMIT = 0;           // fraction
  real WLIMIT = 0;              // fraction
  real ANGLE = 0;               // rad, opening angle of the perspective view (3D)
  real ZOOM = 0;                // pixels per metre, in ANGLE's place (2D)
  real MOVESTEP = 0;            // m
  real TURNSTEP = 0;            // rad
  real PIXELSPERSEC = 0;        // trail points per simulated second
  std::int16_t BGCOLOR = 0;     // palette index (low 8 bits drawn)
  std::int16_t XOFFSET = 0;     // pixels
  std::int16_t INFOOBJ = 0;     // body shown in the panel
  std::int16_t SCREENW = 0;     // pixels
  std::int16_t SCREENH = 0;     // pixels
  std::string LOGNAME;          // at most 255 characters
  std::int16_t DTMODE = 0;      // 1 constant, 2 ~r, 3 ~r², 4 ~1/a
  real TPROR = 0;               // s/m
  real TPROR2 = 0;              // s/m²
  real TMULTIA = 0;             // m/s
  real DTCONST = 0;             // s
};

struct TEMPREC {
  POINT2 VIEWORIGIN;   // m, working-frame coordinates of the absolute origin (2D)
  real VIEWANGLE = 0;  // rad, accumulated turn of the planar view (2D)
  real DT = 0;         // s
  real TIME = 0;       // s
  real RMIN = 0;       // m
  real AMAX = 0;       // m/s²
  real TSTOP = 0;      // s
  std::int16_t LOOPI = 0;
  std::int16_t LOOPJ = 0;
  std::int64_t STEPNO = 0;  // next step; 64-bit so long runs never show negative numbers
  std::int32_t CLICKX = 0, CLICKY = 0;  // pixels
  boolean ONSCREEN = 0;
  std::unique_ptr<kit::Image> SHOTIMAGE;
  std::uint8_t LASTKEY = 0;  // rtl::kKeyBlank when no key is pending
  std::string MESSAGE;
  std::string INPUTTEXT;
  POINT3 VIEWPOS;                      // m, absolute (3D)
  std::array<real, 3> VIEWANGLES{};    // rad: [0] y-z plane, [1] x-z plane, [2] x-y plane (3D)
  std::array<POINT3, 3> VIEWPOINTS{};  // REFPOINTS in the working frame (3D)
  std::int32_t CACHEPOS = 0;           // next entry to write, 1-based
  std::int32_t SHOWCOUNT = 0;
  std::int32_t PIXELCOUNT = 0;
  std::int32_t LOGCOUNT = 0;
  real WACTDEV = 0;     // fraction
  real WDEV = 0;        // fraction
  real ENERGY = 0;      // J
  real ENERGYPREV = 0;  // J
  real ACTENERGY = 0;   // J
  real ENERGY0 = 0;     // J
};

}  // namespace sim::SIM_NS
