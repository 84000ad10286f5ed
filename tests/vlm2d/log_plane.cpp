// The log file of vlm2d: its header and lines byte for byte, 26 wide whatever the style, the
// 255-character cut, the absolute frame, and a log that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "rtl/io_error.h"
#include "sim/program_interface.h"
#include "sim/run/program_world.h"
#include "support/logging.h"

using namespace sim::d2;
using testing_support::RunWorld;

namespace {

// Step number, name and five numbers joined by six triple underscores: 1 + 8 + 5·26 + 6·3 = 157
// characters, the size checked below. A number without a minus sign keeps a blank in the sign's
// place, so both signs fill 26.
const std::string kBody1Line =
    "1___ 0.00000000000000000E+0000___Objekt 1___ 0.00000000000000000E+0000___"
    "-1.00000000000000000E+0002___ 2.00000000000000000E+0001___-1.50000000000000000E+0001";

// The constructor sets up logging for every step, so a test that wants another cadence has to
// change LOGSTEPS afterwards.
struct LogWorld : RunWorld {
  LogWorld() { testing_support::log_every_step(st); }
  std::string text() { return testing_support::logged_text(st); }
};

class Style : public ::testing::TestWithParam<int> {};

TEST_P(Style, TheHeaderAndTheFirstLinesOfTheThreeBodies) {
  LogWorld w;
  // Both values of LOGEASY are held against the same expected bytes, so the style may not change a
  // single character of the file.
  w.st.OPTIONS.LOGEASY = static_cast<boolean>(GetParam());
  INITLOG(w.st);
  LOGFILE(w.st);
  const std::string header =
      "<header>\r\n\r\n7.3.2004\r\n09:05:03\r\n\r\n"
      "Objekt 1\r\n 1.00000000000000000E+0015\r\n 0.00000000000000000E+0000\r\n\r\n"
      "Objekt 2\r\n 5.00000000000000000E+0015\r\n 0.00000000000000000E+0000\r\n\r\n"
      "Objekt 3\r\n 3.00000000000000000E+0015\r\n 0.00000000000000000E+0000\r\n\r\n"
      "</header>\r\n\r\n";
  const std::string text = w.text();
  ASSERT_EQ(text.substr(0, header.size()), header);
  const std::string lines = text.substr(header.size());
  EXPECT_EQ(kBody1Line.size(), 157u);
  EXPECT_EQ(lines.substr(0, kBody1Line.size() + 2), kBody1Line + "\r\n");
  // One LOGFILE call writes one line for each of the three bodies, and the header is already cut
  // away here.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
  EXPECT_NE(lines.find("___Objekt 3___-1.30000000000000000E+0002___-6.00000000000000000E+0001___"
                       " 1.50000000000000000E+0001___ 1.00000000000000000E+0001\r\n"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EasyAndComplete, Style, ::testing::Values(0, 1));

TEST(Log, LinesAreInTheAbsoluteFrame) {
  LogWorld w;
  INITLOG(w.st);
  // Lowered only after INITLOG, so the header has been written before and LOGFILE then writes a
  // single line.
  w.st.OPTIONS.NUMOBJ = 1;
  BODY& b = w.st.OBJECTS[1];
  // Absolute (0, −100), v (20, −15), seen after a half turn and a shift by (5, 5).
  w.st.TEMP.VIEWANGLE = std::acos(-1.0L);
  w.st.TEMP.VIEWORIGIN = {5, 5};
  // The half turn takes (0, −100) to (0, 100) and the shift makes it (5, 105). The velocity is
  // turned but not shifted: (20, −15) becomes (−20, 15).
  b.X = 5, b.Y = 105, b.VX = -20, b.VY = 15;
  LOGFILE(w.st);
  const std::string text = w.text();
  // The closing tag has 9 characters and the two line ends 4, so 13 skips to the first body line.
  const std::string line = text.substr(text.find("</header>\r\n\r\n") + 13);
  EXPECT_NE(line.find("___Objekt 1___"), std::string::npos);
  EXPECT_NE(line.find("___-1.00000000000000000E+0002___ 2.00000000000000000E+0001___"
                      "-1.50000000000000000E+0001\r\n"),
            std::string::npos)
      << line;
}

TEST(Log, ALongNameCutsTheLineAt255) {
  LogWorld w;
  w.st.OPTIONS.NUMOBJ = 1;
  // Ten digits: with the 148 characters that are neither step number nor name (157 − 1 − 8), a
  // 97-character name gives exactly 255.
  w.st.TEMP.STEPNO = 1234567890;
  w.st.OBJECTS[1].NAME = std::string(97, 'n');
  INITLOG(w.st);
  LOGFILE(w.st);
  w.st.OBJECTS[1].NAME = std::string(98, 'n');
  LOGFILE(w.st);
  const std::string text = w.text();
  const std::string lines = text.substr(text.find("</header>\r\n\r\n") + 13);
  const std::size_t first = lines.find("\r\n");
  EXPECT_EQ(first, 255u) << "148 + 10 + 97 fits";
  // The 4 are the two line ends, so the cut counts the text alone and CR LF still follows a cut
  // line. Uncut, the 98-character name would give 256.
  EXPECT_EQ(lines.size() - first - 4, 255u) << "one more character is cut";
}

TEST(Log, TheCadenceCountsUntilLogStepsAndNothingWhileOff) {
  LogWorld w;
  INITLOG(w.st);
  w.st.OPTIONS.LOGSTEPS = 3;
  for (int i = 0; i < 6; ++i) LOGFILE(w.st);
  w.st.OPTIONS.LOGON = 0;
  for (int i = 0; i < 6; ++i) LOGFILE(w.st);
  // The count is back at 1 after call 6. While LOGON is 0 it runs past LOGSTEPS without being
  // reset: 1 + 6 = 7.
  EXPECT_EQ(w.st.TEMP.LOGCOUNT, 7) << "logged on calls 3 and 6, then counted six times";
  const std::string text = w.text();
  const std::string lines = text.substr(text.find("</header>\r\n\r\n") + 13);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2 * 3);
}

TEST(Log, ALogThatCannotBeMadeLeavesTheRunWithoutOne) {
  LogWorld w;
  w.st.OPTIONS.LOGNAME = "no/such/dir/run.log";
  EXPECT_THROW(INITLOG(w.st), rtl::IoError);
  EXPECT_FALSE(w.st.LOGTEXT.is_open());
  // LOGFILE has to accept a closed LOGTEXT, otherwise the run would end at its first line after a
  // failed INITLOG.
  EXPECT_NO_THROW(LOGFILE(w.st));
  EXPECT_EQ(w.st.TEMP.LOGCOUNT, 1);
}

}  // namespace
