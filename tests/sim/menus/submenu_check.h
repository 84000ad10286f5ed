// The sub-menu test helpers under their former name, for the log menu's test until it names
// sub_menus_check.h itself.
#pragma once
#include "sub_menus_check.h"

namespace submenu_check = sub_menus_check;
