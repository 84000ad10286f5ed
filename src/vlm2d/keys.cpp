// The keyboard commands that only vlm2d has. Index: the view commands (shift, turn, Home and
// End, O); zoom and scale; restart; the key table. The reading of a key, the commands both
// programs hold alike and the dialogues in the message line are the shared ones of
// key_dispatch.h and message_line.h.
#include <cmath>
#include <limits>
#include <string>

#include "rtl/keys.h"
#include "rtl/number_text.h"
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/screens/key_dispatch.h"
#include "sim/screens/message_line.h"
#include "sim/screens/whole_screen.h"
#include "sim/view/turn.h"
#include "sim/view/view_frame.h"

namespace sim::SIM_NS {

namespace {

// The tail of every view key.
void view_change(State& st) {
  redraw_screen(st);
  st.TEMP.LASTKEY = rtl::kKeyBlank;
}

// --- the view

// One coordinate of every working-frame point minus d: the bodies, the trail, VIEWORIGIN.
void shift(State& st, real BODY::*body_axis, real POINT2::*point_axis, real d) {
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) MOVECENTER(st.OBJECTS[i].*body_axis, d);
  const std::int32_t size = ring_size(st);
  for (std::int32_t i = 1; i <= size; ++i) MOVECENTER(st.CACHE[i].*point_axis, d);
  MOVECENTER(st.TEMP.VIEWORIGIN.*point_axis, d);
}

// Every body's position and velocity, the trail and VIEWORIGIN turned by phi; VIEWANGLE
// itself is the caller's.
void turn_all(State& st, real phi) {
  const Rotation turn(phi);
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    BODY& b = st.OBJECTS[i];
    turn.apply(b.X, b.Y);
    turn.apply(b.VX, b.VY);
  }
  const std::int32_t size = ring_size(st);
  for (std::int32_t i = 1; i <= size; ++i) turn.apply(st.CACHE[i].X, st.CACHE[i].Y);
  turn.apply(st.TEMP.VIEWORIGIN.X, st.TEMP.VIEWORIGIN.Y);
}

void turn_view(State& st, real phi) {
  turn_all(st, phi);
  st.TEMP.VIEWANGLE = st.TEMP.VIEWANGLE + phi;
  view_change(st);
}

void move_view(State& st, real BODY::*body_axis, real POINT2::*point_axis, real d) {
  shift(st, body_axis, point_axis, d);
  view_change(st);
}

// End undoes the turn; Home undoes the shift as well, y first, and the working frame is the
// absolute one again.
void undo_view(State& st, bool and_shift_back) {
  st.TEMP.MESSAGE = and_shift_back ? "position 1" : "all turned back";
  turn_all(st, -st.TEMP.VIEWANGLE);
  st.TEMP.VIEWANGLE = 0;
  if (and_shift_back) {
    shift(st, &BODY::Y, &POINT2::Y, st.TEMP.VIEWORIGIN.Y);
    shift(st, &BODY::X, &POINT2::X, st.TEMP.VIEWORIGIN.X);
  }
  view_change(st);
}

// The shift is made once: the body stands on the middle pixel and moves on from there.
void center_on_body(State& st) {
  const BODY* b = choose_centre_body(st);
  if (!b) return;
  const real cx = b->X, cy = b->Y;
  shift(st, &BODY::X, &POINT2::X, cx);
  shift(st, &BODY::Y, &POINT2::Y, cy);
  RESTORECACHE(st);
  st.TEMP.LASTKEY = rtl::kKeyBlank;
}

// --- zoom

// Metres per pixel; a zoom of 0 has no scale and shows the text of an infinity.
real metres_per_pixel(real zoom) {
  if (zoom == 0) return std::copysign(std::numeric_limits<real>::infinity(), zoom);
  return 1 / zoom;
}

void set_zoom(State& st, real zoom) {
  st.OPTIONS.ZOOM = zoom;
  redraw_screen(st);
  st.TEMP.MESSAGE = rtl::real_text(metres_per_pixel(zoom), 12) + " [m/pixel]";
  st.TEMP.LASTKEY = rtl::kKeyBlank;
}

// + and −: the picture scale and the move step change together, so one move step keeps its
// length on the screen.
void scale_zoom(State& st, real factor) {
  st.OPTIONS.MOVESTEP = st.OPTIONS.MOVESTEP / factor;
  set_zoom(st, st.OPTIONS.ZOOM * factor);
}

// --- restart: STARTED stays false, as INIT leaves it

void restart(State& st) {
  reset_for_restart_key(st);
  redraw_screen(st);
}

}  // namespace

// --- the key table

void extended_key_command(State& st, std::uint8_t scan) {
  if (scan == rtl::kScanHome) undo_view(st, true);
  if (scan == rtl::kScanEnd) undo_view(st, false);
}

void key_command(State& st, std::uint8_t letter) {
  OPTIONSREC& o = st.OPTIONS;
  switch (letter) {
    case '1': turn_view(st, o.TURNSTEP); break;
    case '3': turn_view(st, -o.TURNSTEP); break;
    case '6': move_view(st, &BODY::X, &POINT2::X, o.MOVESTEP); break;
    case '4': move_view(st, &BODY::X, &POINT2::X, -o.MOVESTEP); break;
    case '8': move_view(st, &BODY::Y, &POINT2::Y, o.MOVESTEP); break;
    case '2': move_view(st, &BODY::Y, &POINT2::Y, -o.MOVESTEP); break;
    case 'Z': set_zoom(st, prompt_real(st, "enter new zoom:", value_text(o.ZOOM))); break;
    case '+': scale_zoom(st, 2); break;
    case '-': scale_zoom(st, 0.5L); break;
    // The plane blanks LASTKEY after M and A; vlm3d leaves the key standing there.
    case 'M':
      o.MOVESTEP = prompt_real(st, "enter new movestep-size:", value_text(o.MOVESTEP));
      st.TEMP.LASTKEY = rtl::kKeyBlank;
      break;
    case 'A':
      o.TURNSTEP = prompt_real(st, "enter new turnstep-size:", value_text(o.TURNSTEP));
      st.TEMP.LASTKEY = rtl::kKeyBlank;
      break;
    case 'O': center_on_body(st); break;
    case 'R': restart(st); break;
    default: break;
  }
}

}  // namespace sim::SIM_NS
