// The first settings file in the run folder: the program's own load accepts it, it brings the
// body count that start-up installs, and its stored cadences and ring length are those INIT
// derives from it.
#include <gtest/gtest.h>

#include "sim/run/builtin_scenarios.h"
#include "sim/run/physics.h"
#include "sim/run/record_files.h"
#include "sim/run/trail_ring.h"
#include "support/fixture.h"

using namespace sim::SIM_NS;

TEST(FirstSettings, LoadAndAgreeWithWhatStartUpDerives) {
  testing_support::SimWorld w;
  State& st = w.st;
  ASSERT_NO_THROW(load_settings(st, testing_support::first_file(settings_file_name())))
      << "build the target first_settings";
  const OPTIONSREC& o = st.OPTIONS;

  testing_support::SimWorld builtin;
  install_builtin_scenario(builtin.st);
  EXPECT_EQ(o.NUMOBJ, builtin.st.OPTIONS.NUMOBJ);

  EXPECT_EQ(o.RESOLUTION, 1);
  EXPECT_EQ(o.DTMODE, 1);
  EXPECT_GT(st.TEMP.DT, 0);
  EXPECT_EQ(o.PIXELSTEPS, cadence_steps(o.PIXELSPERSEC, st.TEMP.DT));
  EXPECT_EQ(o.LOGSTEPS, cadence_steps(o.LOGSPERSEC, st.TEMP.DT));
  EXPECT_EQ(o.CACHESIZE, cache_size(o.NUMOBJ));
  EXPECT_FALSE(o.LOGON);
  EXPECT_EQ(o.LOGNAME, "velmora.log");
}
