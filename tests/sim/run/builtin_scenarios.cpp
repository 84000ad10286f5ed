// The built-in start scenarios.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/run/builtin_scenarios.h"
#include "support/fixture.h"

namespace {

using namespace sim::SIM_NS;
using testing_support::SimWorld;

// strtold parses the text as a long double. The end pointer is null, so trailing characters go
// unreported and each caller must pass a complete number.
real decimal(const char* text) { return std::strtold(text, nullptr); }

TEST(BuiltinScenario, InstallsTheBodiesInOrderWithTheirColours) {
  SimWorld w;
  // AUX starts nonzero so that the zero expected in the loop proves the installer resets it.
  w.st.OBJECTS[1].AUX = 5;
  install_builtin_scenario(w.st);
  const std::vector<std::string> names =
      DIM == 3 ? std::vector<std::string>{"Merkur", "Venus",  "Erde",   "Mars",  "Jupiter",
                                          "Saturn", "Uranus", "Neptun", "Pluto", "Sonne"}
               : std::vector<std::string>{"Objekt 1", "Objekt 2", "Objekt 3"};
  const std::vector<int> colours = DIM == 3
                                       ? std::vector<int>{3, 60, 224, 240, 101, 12, 243, 19, 96, 0}
                                       : std::vector<int>{3, 60, 224};
  // A wrong count ends the test here, before the loop compares entries that were not installed.
  ASSERT_EQ(w.st.OPTIONS.NUMOBJ, static_cast<int>(names.size()));
  for (std::size_t k = 0; k < names.size(); ++k) {
    // Bodies are counted from 1 and the expected lists from 0, so names[0] belongs to OBJECTS[1].
    const BODY& b = w.st.OBJECTS[k + 1];
    EXPECT_EQ(b.NAME, names[k]);
    EXPECT_EQ(b.COLOR, colours[k]);
    EXPECT_EQ(b.AUX, 0);
    EXPECT_EQ(b.X0, 0) << "the caller takes the start state";
  }
}

// Each value is the decimal number shown, rounded once to the extended type (not through a
// double, which would lose the last bits).
TEST(BuiltinScenario, ValuesAreTheDecimalNumbersAsExtendedReals) {
  SimWorld w;
  install_builtin_scenario(w.st);
  const auto& b = w.st.OBJECTS;
  if constexpr (DIM == 3) {
    EXPECT_EQ(b[1].VX, decimal("5321.3382"));
    EXPECT_EQ(b[1].Z, decimal("-4.3089572e9"));
    EXPECT_EQ(b[3].VZ, decimal("-6033.0189"));
    EXPECT_EQ(b[5].VY, decimal("-335.21004"));
    EXPECT_EQ(b[8].VY, decimal("19.213976"));
    EXPECT_EQ(b[9].Z, decimal("3.31982e11"));
    EXPECT_EQ(b[9].MASS, decimal("1.5301e22"));
    EXPECT_EQ(b[10].MASS, decimal("1.9891e30"));
    EXPECT_EQ(b[10].X, 0);
    EXPECT_EQ(b[10].VZ, 0);
    // 5321.3382 has no finite binary form, so its double and extended roundings differ. This holds
    // only where long double is wider than double.
    EXPECT_NE(b[1].VX, static_cast<real>(5321.3382)) << "held as a double";
  } else {
    // Small whole numbers are exact in binary, so they need no parsing from text.
    EXPECT_EQ(b[1].VY, -15);
    EXPECT_EQ(b[2].X, 134);
    EXPECT_EQ(b[3].Y, -60);
    EXPECT_EQ(b[2].MASS, decimal("5e15"));
    EXPECT_EQ(b[3].VX, 15);
  }
}

}  // namespace
