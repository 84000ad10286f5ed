// The keyboard commands that only vlm3d has. Index: the view commands (moves, turns, End, Home,
// O); the angle; restart; the key table. The reading of a key, the commands both programs hold
// alike and the dialogues in the message line are the shared ones of key_dispatch.h and
// message_line.h.
#include <cmath>
#include <string>

#include "rtl/keys.h"
#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/run/trail_ring.h"
#include "sim/screens/key_dispatch.h"
#include "sim/screens/message_line.h"
#include "sim/screens/whole_screen.h"
#include "sim/view/view_frame.h"
#include "vlm3d/frame.h"

namespace sim::SIM_NS {

namespace {

// --- the view

// Every working-frame position: the bodies', then the trail's.
void for_every_point(State& st, auto&& f) {
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) f(st.OBJECTS[i].X, st.OBJECTS[i].Y, st.OBJECTS[i].Z);
  const std::int32_t size = ring_size(st);
  for (std::int32_t i = 1; i <= size; ++i) f(st.CACHE[i].X, st.CACHE[i].Y, st.CACHE[i].Z);
}

void for_every_viewpoint(State& st, auto&& f) {
  for (POINT3& p : st.TEMP.VIEWPOINTS) f(p.X, p.Y, p.Z);
}

void turn_velocities_back(State& st, const FrameBack& frame) {
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    BODY& b = st.OBJECTS[i];
    frame.turn_back(b.VX, b.VY, b.VZ);
  }
}

void move_view(State& st, int axis, real d) {
  VIEWMOVE(st, axis, d);
  VIEWCHANGE(st);
}

void turn_view(State& st, int plane, real phi) {
  VIEWTURN(st, plane, phi);
  VIEWCHANGE(st);
}

// End: the axes turn back to the absolute ones; the eye stays where it is.
void turn_all_back(State& st) {
  clear_screen(st);
  st.TEMP.MESSAGE = "all turned back";
  // The angles stay as they are until the view change, so one frame serves every point.
  const FrameBack frame(st);
  auto back = [&frame](real& x, real& y, real& z) { frame.turn_back(x, y, z); };
  for_every_point(st, back);
  turn_velocities_back(st, frame);
  for_every_viewpoint(st, back);
  VIEWCHANGE(st);
}

// Home: the working frame becomes the absolute frame again.
void position_1(State& st) {
  clear_screen(st);
  st.TEMP.MESSAGE = "position 1";
  const FrameBack frame(st);
  for_every_point(st, [&frame](real& x, real& y, real& z) { frame.to_absolute(x, y, z, x, y, z); });
  turn_velocities_back(st, frame);
  st.TEMP.VIEWPOINTS = st.OPTIONS.REFPOINTS;
  VIEWCHANGE(st);
}

void center_on_body(State& st) {
  const BODY* b = choose_centre_body(st);
  if (!b) return;
  const real cx = b->X, cy = b->Y, cz = b->Z;
  auto shift = [cx, cy, cz](real& x, real& y, real& z) {
    MOVECENTER(x, cx);
    MOVECENTER(y, cy);
    MOVECENTER(z, cz);
  };
  for_every_point(st, shift);
  for_every_viewpoint(st, shift);
  VIEWCHANGE(st);
}

// --- the angle

void set_angle(State& st, real angle) {
  st.OPTIONS.ANGLE = angle;
  st.TEMP.MESSAGE = "angle: " + rtl::real_text(angle, 12);
  redraw_screen(st);
  st.TEMP.LASTKEY = rtl::kKeyBlank;
}

// --- restart

void restart(State& st) {
  st.OPTIONS.STOPPED = 1;
  reset_for_restart_key(st);
  st.OPTIONS.STARTED = 1;
  MAKEANGLES(st);
  INITCACHE(st);
  redraw_screen(st);
}

}  // namespace

// --- the key table

void extended_key_command(State& st, std::uint8_t scan) {
  const real step = st.OPTIONS.MOVESTEP;
  switch (scan) {
    case rtl::kScanUp: move_view(st, 3, step); break;
    case rtl::kScanDown: move_view(st, 3, -step); break;
    case rtl::kScanPgUp: move_view(st, 2, step); break;
    case rtl::kScanPgDn: move_view(st, 2, -step); break;
    case rtl::kScanRight: move_view(st, 1, step); break;
    case rtl::kScanLeft: move_view(st, 1, -step); break;
    case rtl::kScanEnd: turn_all_back(st); break;
    case rtl::kScanHome: position_1(st); break;
    default: break;
  }
}

void key_command(State& st, std::uint8_t letter) {
  OPTIONSREC& o = st.OPTIONS;
  const real turn = o.TURNSTEP;
  switch (letter) {
    case '1': turn_view(st, 3, turn); break;
    case '3': turn_view(st, 3, -turn); break;
    case '6': turn_view(st, 2, turn); break;
    case '4': turn_view(st, 2, -turn); break;
    case '2': turn_view(st, 1, turn); break;
    case '8': turn_view(st, 1, -turn); break;
    case 'O': center_on_body(st); break;
    case 'Z': set_angle(st, prompt_real(st, "enter new angle:", value_text(o.ANGLE))); break;
    case '+': set_angle(st, 2 * std::atan(TAN(o.ANGLE / 2) / 2)); break;
    case '-': set_angle(st, 2 * std::atan(2 * TAN(o.ANGLE / 2))); break;
    // M and A leave their key in LASTKEY; the plane blanks it.
    case 'M':
      o.MOVESTEP = prompt_real(st, "enter new movestep-size:", value_text(o.MOVESTEP));
      break;
    case 'A':
      o.TURNSTEP = prompt_real(st, "enter new turnstep-size:", value_text(o.TURNSTEP));
      break;
    case 'R': restart(st); break;
    default: break;
  }
}

}  // namespace sim::SIM_NS
