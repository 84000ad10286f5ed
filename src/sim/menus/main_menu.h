// The main menu's own screens, below M_MAIN: one showing of the main menu, its file-name dialog
// and its yes/no box.
#pragma once
#include <string>
#include <string_view>

#include "sim/menus/menu_kit.h"

namespace sim::SIM_NS {

// Sets the menu mode, shows the main menu once, carries out the choice and names the next screen.
Screen main_menu(State& st);

// Title at the top, the prompt band, an empty field below it: the text as the editor left it
// (empty after Esc), unchanged.
std::string file_dialog(State& st, std::string_view title, std::string_view prompt);

// The question in the title font over the "Ja"/"Nein" box; true for "Ja".
bool yes_no(State& st, std::string_view question);

}  // namespace sim::SIM_NS
