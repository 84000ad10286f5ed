// The main menu: its eleven items, the file-name dialog and the yes/no box, start, restart and
// continue of the run, and the navigation that chains every menu screen in one loop.
#include "sim/menus/main_menu.h"

#include <array>

#include "sim/menus/menu_kit.h"
#include "sim/menus/sub_menus.h"
#include "sim/program_interface.h"
#include "sim/run/physics.h"
#include "sim/run/record_files.h"
#include "sim/run/trail_ring.h"
#include "sim/screens/whole_screen.h"

namespace sim::SIM_NS {

namespace {

constexpr int kMainTop = 90;      // pixels: panel top of the main menu
constexpr int kMainTitleX = 305;  // pixels

enum class FileKind { Settings, Scenario, Trails };

using FileRoutine = void (*)(State&, const std::string&);
struct FileKindInfo {
  const char* ext;  // the kind's name in the dialogs, the prompts and the questions
  FileRoutine load, save;
};

// clang-format off
const std::array<FileKindInfo, 3> kFileKinds = DIM == 3
    ? std::array<FileKindInfo, 3>{{{"in3", LOADIN3, SAVEIN3},
                                   {"sc3", LOADSC3, SAVESC3},
                                   {"cc3", LOADCC3, SAVECC3}}}
    : std::array<FileKindInfo, 3>{{{"ini", LOADINI, SAVEINI},
                                   {"scn", LOADSCN, SAVESCN},
                                   {"cch", LOADCCH, SAVECCH}}};
// clang-format on

const FileKindInfo& kind_info(FileKind kind) { return kFileKinds[static_cast<std::size_t>(kind)]; }

std::string action_title(FileKind kind, bool load) {
  return std::string(kind_info(kind).ext) + (load ? " laden" : " speichern");
}

// The dialog of one file action, then its routine with the typed name. A failure shows the
// "Fehler" screen; the loads are all or nothing and the saves atomic, so nothing has changed.
bool file_action(State& st, FileKind kind, bool load) {
  const FileKindInfo& f = kind_info(kind);
  const std::string name =
      file_dialog(st, action_title(kind, load), "Name der " + std::string(f.ext) + "-Datei:");
  return with_error_screen(st, [&] { (load ? f.load : f.save)(st, name); });
}

bool ask_for_trails(State& st, bool load) {
  return yes_no(st, "Soll eine " + std::string(kind_info(FileKind::Trails).ext) + "-Datei " +
                        (load ? "geladen" : "gespeichert") + " werden?");
}

// A log name that cannot be created leaves the run without a log; the load stands all the same.
void reset_after_load(State& st) {
  INIT(st);
  new_log(st);
}

void load_settings_item(State& st) {
  if (file_action(st, FileKind::Settings, true)) reset_after_load(st);
}

// The cache is read only right after the reset, while the working frame is the absolute one in
// which the file stores its points.
void load_scenario_item(State& st) {
  if (!file_action(st, FileKind::Scenario, true)) return;
  reset_after_load(st);
  if (ask_for_trails(st, true)) file_action(st, FileKind::Trails, true);
}

void save_scenario_item(State& st) {
  if (file_action(st, FileKind::Scenario, false) && ask_for_trails(st, false))
    file_action(st, FileKind::Trails, false);
}

bool simulation_mode(State& st) {
  return st.kit.SETMODEGRAPHIX(st.OPTIONS.SCREENW, st.OPTIONS.SCREENH, 256);
}

// The run stays as the last INIT left it: stopped until the key S.
void start(State& st) {
  simulation_mode(st);
  if constexpr (DIM == 3) clear_screen(st);
  // vlm2d clears after the log is made; a "Fehler" screen has to go as well.
  if (!new_log(st) || DIM == 2) clear_screen(st);
  st.OPTIONS.STARTED = 1;
  RESTORECACHE(st);
}

void restart(State& st) {
  const bool switched = simulation_mode(st);
  if constexpr (DIM == 3) st.OPTIONS.STOPPED = 1;
  INIT(st);
  if (DIM == 3 || switched) st.TEMP.MESSAGE = "restart";
  new_log(st);
  st.OPTIONS.STARTED = 1;
#if VLM_DIM == 3
  MAKEANGLES(st);
#endif
  INITCACHE(st);  // whatever KEEPCACHE holds
  clear_screen(st);
  RESTORECACHE(st);
}

// The run goes on as it stood, running or stopped.
void continue_run(State& st) {
  if (simulation_mode(st)) clear_screen(st);
  RESTORECACHE(st);
}

Screen show_screen(State& st, Screen s) {
  switch (s) {
    case Screen::Main: return main_menu(st);
    case Screen::Einst: return M_EINST(st);
    case Screen::Grafik: return M_GRAFIK(st);
    case Screen::Aufl: return M_AUFL(st);
    case Screen::Sonst: return M_SONST(st);
    case Screen::Rechen: return M_RECHEN(st);
    case Screen::Dt: return M_DT(st);
    case Screen::Energ: return M_ENERG(st);
    case Screen::Log: return M_LOG(st);
    case Screen::ScnOpt: return M_SCNOPT(st);
    case Screen::Extra: return M_EXTRA(st);
    case Screen::Hilfe: return M_HILFE(st);
    case Screen::End: break;
  }
  return Screen::End;
}

}  // namespace

std::string file_dialog(State& st, std::string_view title, std::string_view prompt) {
  fill_screen(st, kScreenColour);
  st.kit.OUTTEXT(st.TITLEFONT, 305, 20, title, kTitleInk);
  draw_band(st, 290, 240, 510, 260, prompt, 300, 240);
  std::string text;
  edit_field(st, text, 261, 280);
  return text;
}

bool yes_no(State& st, std::string_view question) {
  fill_screen(st, kScreenColour);
  st.kit.MOUSEON();
  st.kit.OUTTEXT(st.TITLEFONT, 120, 20, question, kTitleInk);
  return two_band_box(st, "Ja", "Nein", 380);
}

Screen main_menu(State& st) {
  if (!st.kit.SETMODEGRAPHIX(800, 600, 256)) return Screen::End;
  OPTIONSREC& o = st.OPTIONS;
  const MenuItem items[] = {
      {o.STARTED ? "Simulation neustarten" : "Simulation starten"},
      {"Simulation fortsetzen", o.STARTED ? kInk : kDisabledInk},
      {"Einstellungen"},
      {action_title(FileKind::Settings, true)},
      {action_title(FileKind::Settings, false)},
      {"Scenario Optionen"},
      {"Scenario laden"},
      {"Scenario speichern"},
      {"Extras"},
      {"Hilfe"},
      {"Beenden"},
  };
  const char* title = DIM == 3 ? "VELMORA 3D" : "VELMORA 2D";
  switch (MENUSCREEN(st, title, kMainTitleX, kMainTop, items)) {
    case 1:
      if (o.STARTED)
        restart(st);
      else
        start(st);
      return Screen::End;
    case 2:
      if (!o.STARTED) return Screen::Main;
      continue_run(st);
      return Screen::End;
    case 3: return Screen::Einst;
    case 4: load_settings_item(st); return Screen::Main;
    case 5: file_action(st, FileKind::Settings, false); return Screen::Main;
    case 6: return Screen::ScnOpt;
    case 7: load_scenario_item(st); return Screen::Main;
    case 8: save_scenario_item(st); return Screen::Main;
    case 9: return Screen::Extra;
    case 10: return Screen::Hilfe;
    case 11: o.QUIT = 1; return Screen::End;
    default: return Screen::End;
  }
}

void M_MAIN(State& st) {
  Screen s = Screen::Main;
  while (s != Screen::End) s = show_screen(st, s);
}

}  // namespace sim::SIM_NS
