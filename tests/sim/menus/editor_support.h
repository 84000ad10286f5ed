// What the editor tests share: a world in the menu mode with a two-body scenario whose start
// state is its working state, the keys that fill a body form, and the presses of the boxes.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "sim/run/physics.h"
#include "sim/run/program_run.h"
#include "sub_menus_check.h"

namespace editor_check {

using namespace sub_menus_check;

inline const std::string kLogName = "editor.log";

// The texts typed into one body form, a row each, every one ended with Enter. The 2D form has no
// z rows, so `z` and `vz` are not typed there.
struct Form {
  std::string name, x, y, z, vx, vy, vz, mass, colour;
};
inline std::string form_keys(const Form& f) {
  std::string k = f.name + "\r" + f.x + "\r" + f.y + "\r";
  if constexpr (DIM == 3) k += f.z + "\r";
  k += f.vx + "\r" + f.vy + "\r";
  if constexpr (DIM == 3) k += f.vz + "\r";
  return k + f.mass + "\r" + f.colour + "\r";
}
inline const Form kEmptyForm{};

// The Weiter/Fertig box after each form.
inline void weiter(SimWorld& w) { w.display.click(400, 280); }
inline void fertig(SimWorld& w) { w.display.click(400, 320); }

// A fresh folder and world: the menu mode, a constant time step of 1 s, a log in the folder, and
// two bodies at rest apart from each other.
struct EditorWorld : testing_support::FolderWorld {
  EditorWorld() {
    w.menu_mode();
    OPTIONSREC& o = st.OPTIONS;
    o.DTMODE = 1;
    o.DTCONST = 1;
    o.LOGSPERSEC = 1;
    o.PIXELSPERSEC = 1;
    o.SCREENW = 800;
    o.SCREENH = 600;
    o.ANGLE = 1;
    o.LOGNAME = kLogName;
    o.NUMOBJ = 2;
    BODY& a = st.OBJECTS[1];
    a.NAME = "Erde";
    a.X = 1.0L / 3;
    a.Y = -1.0L / 7;
    a.Z = 2.0L / 3;
    a.VX = 2.0L / 3;
    a.VY = 1.0L / 3;
    a.VZ = -1.0L / 7;
    a.MASS = 1.0L / 3;
    a.COLOR = 300;
    BODY& b = st.OBJECTS[2];
    b.NAME = "Mond";
    b.X = 5.0L / 3;
    b.Y = 4.0L / 7;
    b.Z = 1.0L / 9;
    b.VX = -1.0L / 3;
    b.VY = 1.0L / 9;
    b.VZ = 1.0L / 7;
    b.MASS = 1.0L / 9;
    b.COLOR = 14;
    take_start_state(st);
    INIT(st);
  }
};

}  // namespace editor_check
