// A scenario editor that does not end normally (a quit request, a lost display) leaves the
// scenario as it found it, so that the exit saves never write a half-typed scenario over the
// last good one.
#pragma once
#include <exception>

#include "sim/run/state.h"

namespace sim::SIM_NS {

// Puts back the scenario that the open editor found; does nothing when no editor is open.
inline void restore_editor_start(State& st) {
  if (!st.editor_start) return;
  st.OBJECTS = std::move(st.editor_start->bodies);
  st.OPTIONS.NUMOBJ = st.editor_start->numobj;
  st.editor_start.reset();
}

// Held for the editor's whole life: an exception leaving the editor restores the scenario on
// its way out; the end of the process without unwinding finds it in the state.
class EditorGuard {
 public:
  explicit EditorGuard(State& st) : st_(st), exceptions_(std::uncaught_exceptions()) {
    st.editor_start = ScenarioCopy{st.OBJECTS, st.OPTIONS.NUMOBJ};
  }
  EditorGuard(const EditorGuard&) = delete;
  EditorGuard& operator=(const EditorGuard&) = delete;
  ~EditorGuard() {
    if (std::uncaught_exceptions() > exceptions_) restore_editor_start(st_);
    st_.editor_start.reset();
  }

 private:
  State& st_;
  int exceptions_;
};

}  // namespace sim::SIM_NS
