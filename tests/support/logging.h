// A run that logs every step to "run.log" in the working folder, and what it logged.
#pragma once
#include <string>

#include "support/fixture.h"

namespace testing_support {

inline void log_every_step(sim::SIM_NS::State& st) {
  st.OPTIONS.LOGON = 1;
  st.OPTIONS.LOGNAME = "run.log";
  st.OPTIONS.LOGSTEPS = 1;
  st.TEMP.LOGCOUNT = 1;
}

// Closes the log so that all of it is on the disk.
inline std::string logged_text(sim::SIM_NS::State& st) {
  st.LOGTEXT.CLOSE();
  return file_text("run.log");
}

}  // namespace testing_support
