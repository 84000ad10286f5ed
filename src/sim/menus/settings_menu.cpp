// The settings branch: the settings menu, the graphics menu with its resolution menu, and the
// miscellaneous menu of view steps and angle (zoom in the plane).
#include "sim/menus/sub_menu_items.h"
#include "sim/menus/sub_menus.h"
#include "sim/run/physics.h"
#include "sim/view/screen_modes.h"

namespace sim::SIM_NS {

Screen M_EINST(State& st) {
  static const MenuItem items[] = {{"Grafik"},    {"Rechen-Optionen"}, {"Energie-Optionen"},
                                   {"LOG-Datei"}, {"Sonstiges"},       {kBackLabel}};
  static constexpr Screen next[] = {Screen::End, Screen::Grafik, Screen::Rechen, Screen::Energ,
                                    Screen::Log, Screen::Sonst,  Screen::Main};
  return next[MENUSCREEN(st, "Einstellungen", 300, kSubmenuTop, items)];
}

Screen M_GRAFIK(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  const MenuItem items[] = {
      {"Aufl\x94sung"},
      {"bgcolor"},
      {switch_label(o.PANEL, "Panel ist an", "Panel ist aus")},
      {switch_label(o.ALLPIXEL, "All Pixel ist an", "All Pixel ist aus")},
      {"Pixel pro Sekunde"},
      {"Show-Zyklus"},
      {kBackLabel},
  };
  const int choice = MENUSCREEN(st, "Grafik", 350, kSubmenuTop, items);
  switch (choice) {
    case 1: return Screen::Aufl;
    case 2:
      // Any value is kept; the kit draws its low 8 bits.
      EDITINT16(st, o.BGCOLOR, band_top(choice));
      break;
    case 3: TOGGLE(o.PANEL); break;
    case 4: TOGGLE(o.ALLPIXEL); break;
    case 5:
      // A restart of the plot cadence, not the proportional rescaling of a dt change.
      EDITREAL(st, o.PIXELSPERSEC, band_top(choice));
      o.PIXELSTEPS = cadence_steps(o.PIXELSPERSEC, st.TEMP.DT);
      st.TEMP.PIXELCOUNT = 1;
      break;
    case 6:
      EDITINT32(st, o.SHOWCYCLE, band_top(choice));
      st.TEMP.SHOWCOUNT = 1;
      break;
    case 7: return Screen::Einst;
    default: return Screen::End;
  }
  return Screen::Grafik;
}

// Only records the mode: the main menu switches to it when the run is started or continued.
Screen M_AUFL(State& st) {
  const int choice = row_menu(st, "Aufl\x94sung", 315, kScreenModes, &ScreenMode::label);
  if (choice == 0) return Screen::End;
  if (choice <= static_cast<int>(kScreenModes.size())) {
    st.OPTIONS.RESOLUTION = static_cast<std::int16_t>(choice);
    set_screen_size(st.OPTIONS, st.OPTIONS.RESOLUTION);
  }
  return Screen::Grafik;
}

Screen M_SONST(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  // The plane has a zoom where space has its perspective angle.
  real& third = DIM == 3 ? o.ANGLE : o.ZOOM;
  const MenuItem items[] = {
      {"movestep [m]"},
      {"turnstep [rad]"},
      {DIM == 3 ? "angle [rad]" : "zoom"},
      {kBackLabel},
  };
  real* const fields[] = {&o.MOVESTEP, &o.TURNSTEP, &third};
  const int choice = MENUSCREEN(st, "Sonstiges", 320, kSubmenuTop, items);
  if (choice == 0) return Screen::End;
  if (choice == 4) return Screen::Einst;
  EDITREAL(st, *fields[choice - 1], band_top(choice));
  return Screen::Sonst;
}

}  // namespace sim::SIM_NS
