// Writes the first settings file of one program (built once per dimension) through the
// programs' own file codec. The values are chosen so that a newcomer sees the bodies move and
// leave trails within seconds of starting a run; they are the only place these values live.
//
// vlm3d: the eye starts at the Sun looking along +z; three presses of Down (MOVESTEP 2e11 m
// each) put it 6e11 m back, where Mercury to Mars fill the 800x600 picture at ANGLE pi/2. With
// dt = 20 s and a trail point every 200 steps Mercury circles in about a second at a few
// hundred thousand steps per second, and the trail ring holds over a year of points.
// vlm2d: the three bodies (within 200 m of the origin, drifting at about 13 m/s) at 0.5 pixels
// per metre; dt = 2e-6 s keeps their close passes of a few metres accurate, and a trail point
// every 5000 steps (0.01 simulated seconds) draws them as continuous lines.
#include <cstdio>
#include <memory>
#include <numbers>

#include "kit/headless_display.h"
#include "kit/kit.h"
#include "rtl/clock.h"
#include "rtl/io_error.h"
#include "sim/run/record_files.h"
#include "sim/run/state.h"

using namespace sim::SIM_NS;

namespace {

// What INIT derives from these settings, stored so that the file reads consistently.
void set_first_settings(OPTIONSREC& o, real& dt) {
  o.RESOLUTION = 1;  // 800x600
  o.SCREENW = 800;
  o.SCREENH = 600;
  o.XOFFSET = 0;
  o.REFPOINTS = {POINT3{0, 0, 0}, POINT3{1, 0, 0}, POINT3{0, 1, 0}};
  o.STOPPED = 1;
  o.PANEL = 1;
  o.LOGON = 0;
  o.LOGEASY = 1;
  o.LOGALL = 0;
  o.LOGNAME = "velmora.log";
  o.WCHECK = 0;
  o.WACTCHECK = 0;
  o.TCHECK = 0;
  o.WLIMIT = 0.01L;     // 1 %
  o.WACTLIMIT = 0.01L;  // 1 %
  o.KEEPCACHE = 0;
  o.QUIT = 0;
  o.STARTED = 0;
  o.SPECIALINPUT = 0;
  o.ALLPIXEL = 0;
  o.SHOWCYCLE = 1000;
  o.BGCOLOR = 255;  // white: every body colour shows, the black Sun included
  o.INFOOBJ = 1;
  o.DTMODE = 1;
  o.TURNSTEP = 0.1L;
  if constexpr (DIM == 3) {
    o.NUMOBJ = 10;
    dt = 20;
    o.LOGSPERSEC = 1.0L / 86400;  // one log entry per simulated day: every 4320 steps
    o.LOGSTEPS = 4320;
    o.PIXELSPERSEC = 2.5e-4L;  // a trail point every 200 steps
    o.PIXELSTEPS = 200;
    o.CACHESIZE = 100000;
    o.ANGLE = std::numbers::pi_v<real> / 2;
    o.MOVESTEP = 2e11L;
    o.TPROR = 5e-10L;   // about 25 s at the start's smallest distance
    o.TPROR2 = 1e-20L;  // about 25 s
    o.TMULTIA = 0.5L;   // about 15 s
  } else {
    o.NUMOBJ = 3;
    dt = 2e-6L;
    o.LOGSPERSEC = 10;  // every 50000 steps
    o.LOGSTEPS = 50000;
    o.PIXELSPERSEC = 100;  // a trail point every 5000 steps
    o.PIXELSTEPS = 5000;
    o.CACHESIZE = 99999;
    o.ZOOM = 0.5L;
    o.MOVESTEP = 100;
    o.TPROR = 1.5e-8L;  // about 2e-6 s at the start's smallest distance
    o.TPROR2 = 1e-10L;
    o.TMULTIA = 2e-5L;
  }
  o.DTCONST = dt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <settings file>\n", argv[0]);
    return 2;
  }
  kit::HeadlessDisplay display;
  kit::Kit kit(display);
  rtl::FixedClock clock;
  auto st = std::make_unique<State>(kit, clock);
  set_first_settings(st->OPTIONS, st->TEMP.DT);
  try {
    save_settings(*st, argv[1]);
  } catch (const rtl::IoError& e) {
    std::fprintf(stderr, "%s\n", e.report().c_str());
    return e.code();
  }
  return 0;
}
