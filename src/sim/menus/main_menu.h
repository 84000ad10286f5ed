// The main menu and the navigation: one loop over the menu screens, each screen's routine
// returning the next. Below M_MAIN: one showing of the main menu, its file-name dialog and its
// yes/no box.
#pragma once
#include <string>
#include <string_view>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// clang-format off
enum class Screen {
  End, Main, Einst, Grafik, Aufl, Sonst, Rechen, Dt, Energ, Log, ScnOpt, Extra, Hilfe,
};
// clang-format on

// The main menu and the navigation; returns to the main loop when the navigation ends.
void M_MAIN(State& st);

// Sets the menu mode, shows the main menu once, carries out the choice and names the next screen.
Screen main_menu(State& st);

// Title at the top, the prompt band, an empty field below it: the text as the editor left it
// (empty after Esc), unchanged.
std::string file_dialog(State& st, std::string_view title, std::string_view prompt);

// The question in the title font over the "Ja"/"Nein" box; true for "Ja".
bool yes_no(State& st, std::string_view question);

}  // namespace sim::SIM_NS
