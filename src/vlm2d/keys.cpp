// The keyboard commands of vlm2d. Index: the screen helpers; the view commands (shift, turn,
// Home and End, O); zoom and scale; restart; the dispatch and the reading of a key. The
// dialogues in the message line are the shared ones of message_line.h.
#include <cmath>
#include <limits>
#include <string>

#include "rtl/io_error.h"
#include "rtl/keys.h"
#include "rtl/numtext.h"
#include "sim/bounds.h"
#include "sim/cache.h"
#include "sim/log.h"
#include "sim/physics.h"
#include "sim/program.h"
#include "sim/turn.h"
#include "sim/view.h"
#include "vlm2d/message_line.h"

namespace sim::SIM_NS {

namespace {

constexpr std::uint8_t kBlank = ' ';
const MessageLine& kLine = kPlanarLine;

// --- screen helpers

void clear(State& st) { st.kit.BAR(0, 0, st.kit.GETMAXX(), st.kit.GETMAXY(), st.OPTIONS.BGCOLOR); }

void redraw(State& st) {
  clear(st);
  RESTORECACHE(st);
}

// The tail of every view key.
void view_change(State& st) {
  redraw(st);
  st.TEMP.LASTKEY = kBlank;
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
void turn_back(State& st, bool and_shift_back) {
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
  const int k = prompt_body(st, kLine, "choose object for center: ");
  if (k == 0) return;
  clear(st);
  const BODY& b = st.OBJECTS[k];
  st.TEMP.MESSAGE = "center " + b.NAME;
  const real cx = b.X, cy = b.Y;
  shift(st, &BODY::X, &POINT2::X, cx);
  shift(st, &BODY::Y, &POINT2::Y, cy);
  RESTORECACHE(st);
  st.TEMP.LASTKEY = kBlank;
}

void choose_info_body(State& st) {
  const int k = prompt_body(st, kLine, "choose object for view info: ");
  if (k == 0) return;
  st.OPTIONS.INFOOBJ = static_cast<std::int16_t>(k);
  st.TEMP.MESSAGE = "view info about " + st.OBJECTS[k].NAME;
}

// --- zoom

// Metres per pixel; a zoom of 0 has no scale and shows the text of an infinity.
real metres_per_pixel(real zoom) {
  if (zoom == 0) return std::copysign(std::numeric_limits<real>::infinity(), zoom);
  return 1 / zoom;
}

void set_zoom(State& st, real zoom) {
  st.OPTIONS.ZOOM = zoom;
  redraw(st);
  st.TEMP.MESSAGE = rtl::real_text(metres_per_pixel(zoom), 12) + " [m/pixel]";
  st.TEMP.LASTKEY = kBlank;
}

// + and −: the picture scale and the move step change together, so one move step keeps its
// length on the screen.
void scale_zoom(State& st, real factor) {
  st.OPTIONS.MOVESTEP = st.OPTIONS.MOVESTEP / factor;
  set_zoom(st, st.OPTIONS.ZOOM * factor);
}

// --- restart: STARTED stays false, as INIT leaves it

void restart(State& st) {
  st.TEMP.LASTKEY = kBlank;
  INIT(st);
  st.TEMP.MESSAGE = "restart";
  try {
    INITLOG(st);
  } catch (const rtl::IoError& e) {
    st.TEMP.MESSAGE = e.report();  // the run goes on without a log
  }
  redraw(st);
}

// --- dispatch

void extended_command(State& st, std::uint8_t scan) {
  if (scan == rtl::kScanHome) turn_back(st, true);
  if (scan == rtl::kScanEnd) turn_back(st, false);
}

void command(State& st, std::uint8_t key) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  const std::uint8_t letter = (key >= 'a' && key <= 'z') ? key - ('a' - 'A') : key;
  switch (letter) {
    case '1': turn_view(st, o.TURNSTEP); break;
    case '3': turn_view(st, -o.TURNSTEP); break;
    case '6': move_view(st, &BODY::X, &POINT2::X, o.MOVESTEP); break;
    case '4': move_view(st, &BODY::X, &POINT2::X, -o.MOVESTEP); break;
    case '8': move_view(st, &BODY::Y, &POINT2::Y, o.MOVESTEP); break;
    case '2': move_view(st, &BODY::Y, &POINT2::Y, -o.MOVESTEP); break;
    case 'Z': set_zoom(st, prompt_real(st, kLine, "enter new zoom:", value_text(o.ZOOM))); break;
    case '+': scale_zoom(st, 2); break;
    case '-': scale_zoom(st, 0.5L); break;
    case 'M':
      o.MOVESTEP = prompt_real(st, kLine, "enter new movestep-size:", value_text(o.MOVESTEP));
      t.LASTKEY = kBlank;
      break;
    case 'A':
      o.TURNSTEP = prompt_real(st, kLine, "enter new turnstep-size:", value_text(o.TURNSTEP));
      t.LASTKEY = kBlank;
      break;
    case 'O': center_on_body(st); break;
    case 'V': choose_info_body(st); break;
    case 'L': switch_log(st); break;
    case 'P':
      o.PANEL = o.PANEL ? 0 : 1;
      redraw(st);
      t.LASTKEY = kBlank;
      break;
    case 'S':
      o.STOPPED = o.STOPPED ? 0 : 1;
      t.LASTKEY = kBlank;
      t.MESSAGE = o.STOPPED ? "stop" : "start";
      break;
    case 'R': restart(st); break;
    case 'C':
      clear(st);
      t.LASTKEY = kBlank;
      t.MESSAGE = "clear";
      RESTORECACHE(st);
      break;
    case 'B': screenshot(st, kLine); break;
    case 'T': time_check(st, kLine); break;
    case 'E': energy_checks(st, kLine); break;
    default: break;
  }
}

}  // namespace

void KEYCHECK(State& st) {
  if (!st.kit.KEYPRESSED()) return;
  std::uint8_t& key = st.TEMP.LASTKEY;
  key = st.kit.READKEY();
  if (key == 0) {
    key = st.kit.READKEY();
    extended_command(st, key);
  } else if (key <= 'z') {
    command(st, key);
  }
}

}  // namespace sim::SIM_NS
