// The reading of a key: a 0 announces an extended key, whose scan code follows; a key above
// 'z' is read and does nothing. Then the commands V, L, P, S, C, B, T and E, which both
// programs hold alike, and the halves of O and R that they share.
#include "sim/screens/key_dispatch.h"

#include "rtl/io_error.h"
#include "rtl/keys.h"
#include "sim/menus/menu_kit.h"
#include "sim/program_interface.h"
#include "sim/run/physics.h"
#include "sim/screens/message_line.h"
#include "sim/screens/whole_screen.h"

namespace sim::SIM_NS {

namespace {

void choose_info_body(State& st) {
  const int k = prompt_body(st, "choose object for view info: ");
  if (k == 0) return;
  st.OPTIONS.INFOOBJ = static_cast<std::int16_t>(k);
  st.TEMP.MESSAGE = "view info about " + st.OBJECTS[k].NAME;
}

// The log's cadence is recomputed and restarted, but the file is not made anew.
void switch_log(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  TOGGLE(o.LOGON);
  restart_log_cadence(st);
  st.TEMP.MESSAGE = o.LOGON ? "logfile on" : "logfile off";
  st.TEMP.LASTKEY = rtl::kKeyBlank;
}

// False for a key that is not one of the shared commands.
bool common_command(State& st, std::uint8_t letter) {
  OPTIONSREC& o = st.OPTIONS;
  TEMPREC& t = st.TEMP;
  switch (letter) {
    case 'V': choose_info_body(st); break;
    case 'L': switch_log(st); break;
    case 'P':
      TOGGLE(o.PANEL);
      redraw_screen(st);
      t.LASTKEY = rtl::kKeyBlank;
      break;
    case 'S':
      TOGGLE(o.STOPPED);
      t.MESSAGE = o.STOPPED ? "stop" : "start";
      t.LASTKEY = rtl::kKeyBlank;
      break;
    case 'C':
      t.MESSAGE = "clear";
      redraw_screen(st);
      t.LASTKEY = rtl::kKeyBlank;
      break;
    case 'B': screenshot(st); break;
    case 'T': time_check(st); break;
    case 'E': energy_checks(st); break;
    default: return false;
  }
  return true;
}

}  // namespace

void KEYCHECK(State& st) {
  if (!st.kit.KEYPRESSED()) return;
  std::uint8_t& key = st.TEMP.LASTKEY;
  key = st.kit.READKEY();
  if (key == rtl::kKeyExtended) {
    key = st.kit.READKEY();
    extended_key_command(st, key);
  } else if (key <= 'z') {
    const bool lower = key >= 'a' && key <= 'z';
    const std::uint8_t letter = lower ? static_cast<std::uint8_t>(key - ('a' - 'A')) : key;
    if (!common_command(st, letter)) key_command(st, letter);
  }
}

const BODY* choose_centre_body(State& st) {
  const int k = prompt_body(st, "choose object for center: ");
  if (k == 0) return nullptr;
  clear_screen(st);
  const BODY& b = st.OBJECTS[k];
  st.TEMP.MESSAGE = "center " + b.NAME;
  return &b;
}

void reset_for_restart_key(State& st) {
  st.TEMP.LASTKEY = rtl::kKeyBlank;
  INIT(st);
  st.TEMP.MESSAGE = "restart";
  try {
    INITLOG(st);
  } catch (const rtl::IoError& e) {
    st.TEMP.MESSAGE = e.report();
  }
}

}  // namespace sim::SIM_NS
