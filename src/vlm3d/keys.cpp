// The keyboard commands of vlm3d. Index: reading a key and the dispatch; the message-line
// prompt and the yes/no question; the view commands (moves, turns, End, Home, O); the value
// and switch commands; restart, screenshot and the two check dialogues.
#include <cmath>
#include <string>

#include "rtl/io_error.h"
#include "rtl/keys.h"
#include "rtl/numtext.h"
#include "sim/cache.h"
#include "sim/log.h"
#include "sim/physics.h"
#include "sim/program.h"
#include "sim/view.h"
#include "vlm3d/frame.h"
#include "vlm3d/message_line.h"

namespace sim::SIM_NS {

namespace {

constexpr std::uint8_t kBlank = ' ';

// --- screen helpers

void clear(State& st) { st.kit.BAR(0, 0, st.kit.GETMAXX(), st.kit.GETMAXY(), st.OPTIONS.BGCOLOR); }

void redraw(State& st) {
  clear(st);
  RESTORECACHE(st);
}

// --- prompt and question

void show_question(State& st, const char* text) {
  st.TEMP.MESSAGE = text;
  draw_message_cell(st);
}

// The prompt's text in the message cell, the answer edited in the input cell from `prefill`.
// Enter keeps what was typed, Esc the pre-fill; either way the text is the answer.
const std::string& prompt(State& st, const char* text, std::string prefill) {
  show_question(st, text);
  st.TEMP.INPUTTEXT = std::move(prefill);
  st.kit.EDITTEXT(st.MENUFONT, st.OPTIONS.XOFFSET + kInputX1, kLineY, kInputX2 - kInputX1, 0,
                  kInputColour, st.TEMP.INPUTTEXT, kInputMaxLength);
  return st.TEMP.INPUTTEXT;
}

real prompt_real(State& st, const char* text, std::string prefill) {
  return rtl::text_to_real(prompt(st, text, std::move(prefill)));
}

std::string value_text(real v) { return rtl::real_text(v, 26); }

// Only a lower-case j or n answers; every other key is read and ignored.
bool ask(State& st, const char* question) {
  show_question(st, question);
  std::uint8_t& key = st.TEMP.LASTKEY;
  do key = st.kit.READKEY(); while (key != 'j' && key != 'n');
  return key == 'j';
}

// A body number typed at a prompt, or 0 when it names no body.
int prompt_body(State& st, const char* text) {
  const std::int32_t k = rtl::text_to_int(prompt(st, text, ""));
  if (k >= 1 && k <= st.OPTIONS.NUMOBJ) return k;
  st.TEMP.MESSAGE = "not a valid object";
  return 0;
}

// --- the view

// Every working-frame position: the bodies', then the trail's.
void for_every_point(State& st, auto&& f) {
  for (int i = 1; i <= st.OPTIONS.NUMOBJ; ++i) f(st.OBJECTS[i].X, st.OBJECTS[i].Y, st.OBJECTS[i].Z);
  for (std::int32_t i = 1; i <= st.OPTIONS.CACHESIZE; ++i) f(st.CACHE[i].X, st.CACHE[i].Y, st.CACHE[i].Z);
}

void for_every_viewpoint(State& st, auto&& f) {
  for (POINT3& p : st.TEMP.VIEWPOINTS) f(p.X, p.Y, p.Z);
}

void turn_velocities_back(State& st, const FrameBack& frame) {
  for (int i = 1; i <= st.OPTIONS.NUMOBJ; ++i) {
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
  clear(st);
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
  clear(st);
  st.TEMP.MESSAGE = "position 1";
  const FrameBack frame(st);
  for_every_point(st, [&frame](real& x, real& y, real& z) { frame.to_absolute(x, y, z, x, y, z); });
  turn_velocities_back(st, frame);
  st.TEMP.VIEWPOINTS = st.OPTIONS.REFPOINTS;
  VIEWCHANGE(st);
}

void center_on_body(State& st) {
  const int k = prompt_body(st, "choose object for center: ");
  if (k == 0) return;
  clear(st);
  const BODY& b = st.OBJECTS[k];
  st.TEMP.MESSAGE = "center " + b.NAME;
  const real cx = b.X, cy = b.Y, cz = b.Z;
  auto shift = [cx, cy, cz](real& x, real& y, real& z) {
    MOVECENTER(x, cx);
    MOVECENTER(y, cy);
    MOVECENTER(z, cz);
  };
  for_every_point(st, shift);
  for_every_viewpoint(st, shift);
  VIEWCHANGE(st);
}

// --- values and switches

void choose_info_body(State& st) {
  const int k = prompt_body(st, "choose object for view info: ");
  if (k == 0) return;
  st.OPTIONS.INFOOBJ = static_cast<std::int16_t>(k);
  st.TEMP.MESSAGE = "view info about " + st.OBJECTS[k].NAME;
}

void set_angle(State& st, real angle) {
  st.OPTIONS.ANGLE = angle;
  st.TEMP.MESSAGE = "angle: " + rtl::real_text(angle, 12);
  redraw(st);
  st.TEMP.LASTKEY = kBlank;
}

void flip(boolean& flag) { flag = flag ? 0 : 1; }

void switch_log(State& st) {
  flip(st.OPTIONS.LOGON);
  st.OPTIONS.LOGSTEPS = cadence_steps(st.OPTIONS.LOGSPERSEC, st.TEMP.DT);
  st.TEMP.LOGCOUNT = 1;
  st.TEMP.MESSAGE = st.OPTIONS.LOGON ? "logfile on" : "logfile off";
  st.TEMP.LASTKEY = kBlank;
}

// --- restart, screenshot, checks

void restart(State& st) {
  st.OPTIONS.STOPPED = 1;
  st.TEMP.LASTKEY = kBlank;
  INIT(st);
  st.TEMP.MESSAGE = "restart";
  try {
    INITLOG(st);
  } catch (const rtl::IoError& e) {
    st.TEMP.MESSAGE = e.report();  // the run goes on without a log
  }
  st.OPTIONS.STARTED = 1;
  MAKEANGLES(st);
  INITCACHE(st);
  redraw(st);
}

// The picture is captured before the prompt is drawn, so neither the prompt nor the name is in it.
void screenshot(State& st) {
  kit::Kit& k = st.kit;
  st.TEMP.SHOTIMAGE = k.CREATEIMAGE(0, 0, k.GETMAXX(), k.GETMAXY());
  k.CAPTUREIMAGE(0, 0, k.GETMAXX(), k.GETMAXY(), st.TEMP.SHOTIMAGE.get());
  const bool saved = k.SAVEIMAGEBMP(prompt(st, "enter filename:", "screen.bmp"), st.TEMP.SHOTIMAGE.get());
  k.REMOVEIMAGE(st.TEMP.SHOTIMAGE);
  st.TEMP.LASTKEY = kBlank;
  st.TEMP.MESSAGE = saved ? "image saved" : "image not saved";
}

void time_check(State& st) {
  st.OPTIONS.TCHECK = ask(st, "use time-check (j/n):");
  if (st.OPTIONS.TCHECK) st.TEMP.TSTOP = prompt_real(st, "enter next time-check-stop:", "");
}

// A check switch by its question, and on yes its limit, typed in percent.
void energy_check(State& st, boolean& on, real& limit, const char* question, const char* limit_prompt) {
  on = ask(st, question);
  if (on) limit = prompt_real(st, limit_prompt, value_text(100 * limit)) / 100;
}

void energy_checks(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  energy_check(st, o.WCHECK, o.WLIMIT, "use energy-check (j/n):", "enter maximum energy-failure[%]:");
  st.TEMP.LASTKEY = 'm';
  energy_check(st, o.WACTCHECK, o.WACTLIMIT, "use ActEnergy-check (j/n):",
               "enter maximum ActEnergy-failure[%]:");
  st.TEMP.MESSAGE = "energy options are changed";
}

// --- dispatch

void extended_command(State& st, std::uint8_t scan) {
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

void command(State& st, std::uint8_t key) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  const real turn = o.TURNSTEP;
  const std::uint8_t letter = (key >= 'a' && key <= 'z') ? key - ('a' - 'A') : key;
  switch (letter) {
    case '1': turn_view(st, 3, turn); break;
    case '3': turn_view(st, 3, -turn); break;
    case '6': turn_view(st, 2, turn); break;
    case '4': turn_view(st, 2, -turn); break;
    case '2': turn_view(st, 1, turn); break;
    case '8': turn_view(st, 1, -turn); break;
    case 'O': center_on_body(st); break;
    case 'V': choose_info_body(st); break;
    case 'Z': set_angle(st, prompt_real(st, "enter new angle:", value_text(o.ANGLE))); break;
    case '+': set_angle(st, 2 * std::atan(TAN(o.ANGLE / 2) / 2)); break;
    case '-': set_angle(st, 2 * std::atan(2 * TAN(o.ANGLE / 2))); break;
    case 'M': o.MOVESTEP = prompt_real(st, "enter new movestep-size:", value_text(o.MOVESTEP)); break;
    case 'A': o.TURNSTEP = prompt_real(st, "enter new turnstep-size:", value_text(o.TURNSTEP)); break;
    case 'L': switch_log(st); break;
    case 'P':
      flip(o.PANEL);
      redraw(st);
      t.LASTKEY = kBlank;
      break;
    case 'S':
      flip(o.STOPPED);
      t.MESSAGE = o.STOPPED ? "stop" : "start";
      t.LASTKEY = kBlank;
      break;
    case 'R': restart(st); break;
    case 'C':
      t.MESSAGE = "clear";
      redraw(st);
      t.LASTKEY = kBlank;
      break;
    case 'B': screenshot(st); break;
    case 'T': time_check(st); break;
    case 'E': energy_checks(st); break;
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
