// The log file: its header and lines byte for byte, the style widths, the 255-character cut,
// the cadence, the re-creations and a log that cannot be made.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "rtl/io_error.h"
#include "sim/program_interface.h"
#include "sim/screens/panel_cells.h"
#include "support/fixture.h"
#include "support/logging.h"
#include "vlm3d/view_world.h"

using namespace sim::d3;

namespace {

// Sets up one body in the absolute frame, lets INITLOG create the log with its header and LOGFILE
// add lines, and compares the result byte for byte with shared expected texts. LOGFILE is called
// once per step and writes only when its cadence counter is due. Reading back through log_text
// leaves the log closed. Descriptors are counted through /proc, so Linux is needed; the listing's
// own descriptor is in each count, so just the differences between counts mean something.
int open_descriptors() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                        std::filesystem::directory_iterator()));
}

// Each body gives its name, MASS and AUX, then an empty line. A number that is not negative has a
// blank where the minus sign would stand.
const std::string kMerkurHeader =
    "<header>\r\n\r\n7.3.2004\r\n09:05:03\r\n\r\n"
    "Merkur\r\n 3.302E+0023\r\n 0.000E+0000\r\n\r\n"
    "</header>\r\n\r\n";
// After the name come X, Y, Z and then VX, VY, VZ, joined by three underscores.
const std::string kMerkurLine =
    "1___ 0.000E+0000___Merkur___-5.870E+0010___-1.947E+0010___-4.309E+0009___ 5.321E+0003___"
    "-3.883E+0004___-2.129E+0004";

// The built-in first body, freshly reset: the working frame is the absolute one.
class Log : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_frame(st);
    st.OPTIONS.NUMOBJ = 1;
    BODY& b = st.OBJECTS[1];
    b.NAME = "Merkur";
    // These carry more digits than the easy style prints, so the expected line checks the rounding
    // too: -38833.183 becomes -3.883E+0004.
    b.VX = 5321.3382L, b.VY = -38833.183L, b.VZ = -21294.218L;
    b.X = -5.8698614e10L, b.Y = -1.9469953e10L, b.Z = -4.3089572e9L;
    b.MASS = 3.3022e23L;
    st.OPTIONS.LOGEASY = 1;
    testing_support::log_every_step(st);
    st.TEMP.STEPNO = 1;
  }
  std::string log_text() { return testing_support::logged_text(st); }

  testing_support::ScratchDir dir;
  testing_support::SimWorld w;
  // A reference into w, so it has to be declared after it. Destruction runs in reverse, so the
  // world with its log goes before dir.
  State& st = w.st;
};

TEST_F(Log, TheEasyStyleHeaderAndFirstLineOfMerkur) {
  INITLOG(st);
  LOGFILE(st);
  // Checks the constant itself: 1 + 7 · 12 + 6 characters of fields and 8 · 3 of separators make
  // 115.
  ASSERT_EQ(kMerkurLine.size(), 115u);
  EXPECT_EQ(log_text(), kMerkurHeader + kMerkurLine + "\r\n");
}

TEST_F(Log, LinesShowTheAbsoluteFrameAfterAViewChange) {
  // the view turned by a quarter in the x-y plane and shifted: working = R(absolute) + origin
  st.TEMP.VIEWANGLES = {0, 0, 1.5707963267948966192L};
  st.TEMP.VIEWPOINTS[0] = POINT3{3, 0, 0};
  BODY& b = st.OBJECTS[1];
  // The quarter turn takes (x, y) to (-y, x), and the shift then adds 3 to x. Velocities are
  // turned but not shifted, and z keeps its value from SetUp.
  b.X = 1.9469953e10L + 3, b.Y = -5.8698614e10L, b.Z = -4.3089572e9L;
  b.VX = 38833.183L, b.VY = 5321.3382L;
  INITLOG(st);
  LOGFILE(st);
  EXPECT_EQ(log_text(), kMerkurHeader + kMerkurLine + "\r\n");
}

TEST_F(Log, ALineOfTheCompleteStyleIsCutAfterIts255thCharacter) {
  st.OPTIONS.LOGEASY = 0;
  BODY& b = st.OBJECTS[1];
  // b refers to the table entry, so this clears Merkur's values there and every number in the line
  // prints as zero.
  b = BODY{};
  b.NAME = std::string(40, 'n');
  st.TEMP.STEPNO = 1234567890;
  INITLOG(st);
  LOGFILE(st);
  const std::string zero = " 0.00000000000000000E+0000";
  std::string full = "1234567890___" + zero + "___" + b.NAME;
  for (int i = 0; i < 6; ++i) full += "___" + zero;
  // 10 + 3 + 26 + 3 + 40 = 82 characters, plus 6 · 29 = 174, is 256: one too many, so exactly the
  // last digit is cut. The line end is added after the cut.
  ASSERT_EQ(full.size(), 256u);
  const std::string header = "<header>\r\n\r\n7.3.2004\r\n09:05:03\r\n\r\n" + b.NAME + "\r\n" +
                             zero + "\r\n" + zero + "\r\n\r\n</header>\r\n\r\n";
  EXPECT_EQ(log_text(), header + full.substr(0, 255) + "\r\n");
}

TEST_F(Log, LoggingOffLeavesTheHeaderAloneAndTheCounterCounting) {
  st.OPTIONS.LOGON = 0;
  INITLOG(st);
  for (int i = 0; i < 3; ++i) LOGFILE(st);
  // From 1, three calls count to 4: without logging no call sets the counter back.
  EXPECT_EQ(st.TEMP.LOGCOUNT, 4);
  EXPECT_EQ(log_text(), kMerkurHeader);
}

TEST_F(Log, TheCadenceLogsEveryLogStepsthStepAndLogAllEveryStep) {
  st.OPTIONS.LOGSTEPS = 3;
  INITLOG(st);
  LOGFILE(st);
  LOGFILE(st);
  // The counter goes 1, 2, 3; the next call finds it equal to LOGSTEPS, writes and sets it back to
  // 1.
  EXPECT_EQ(st.TEMP.LOGCOUNT, 3);
  LOGFILE(st);  // logged
  EXPECT_EQ(st.TEMP.LOGCOUNT, 1);
  st.OPTIONS.LOGALL = 1;
  LOGFILE(st);  // logged although the count is 1
  EXPECT_EQ(log_text(), kMerkurHeader + kMerkurLine + "\r\n" + kMerkurLine + "\r\n");
}

TEST_F(Log, FiftyRecreationsKeepOneStreamAndTheLastHeaderAlone) {
  const int before = open_descriptors();
  for (int i = 0; i < 50; ++i) {
    INITLOG(st);
    LOGFILE(st);
  }
  EXPECT_EQ(open_descriptors(), before + 1);
  st.TEMP.STEPNO = 2;
  INITLOG(st);  // created anew: the lines of earlier runs are gone
  EXPECT_EQ(log_text(), kMerkurHeader);
  // Must follow log_text, which has closed the stream by now.
  EXPECT_EQ(open_descriptors(), before);
}

TEST_F(Log, ANewNameLeavesTheOldFileWithItsLines) {
  INITLOG(st);
  LOGFILE(st);
  st.OPTIONS.LOGNAME = "other.log";
  INITLOG(st);
  EXPECT_EQ(testing_support::file_text("run.log"), kMerkurHeader + kMerkurLine + "\r\n");
  // Closing puts the buffered header into the file before it is read by name. run.log needed no
  // such call, since INITLOG closed it when it changed over.
  st.LOGTEXT.CLOSE();
  EXPECT_EQ(testing_support::file_text("other.log"), kMerkurHeader);
}

TEST_F(Log, ALogThatCannotBeMadeStaysClosedAndTheRunGoesOnWithoutOne) {
  INITLOG(st);
  st.OPTIONS.LOGNAME = "no-such-folder/run.log";
  EXPECT_THROW(INITLOG(st), rtl::IoError);
  EXPECT_FALSE(st.LOGTEXT.is_open());
  EXPECT_EQ(testing_support::file_text("run.log"), kMerkurHeader);  // the old log was closed whole
  EXPECT_NO_THROW(LOGFILE(st));
  EXPECT_EQ(st.TEMP.LOGCOUNT, 1);
  EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
}

TEST_F(Log, AnEmptyNameLogsToTheStandardOutput) {
  st.OPTIONS.LOGNAME = "";
  // Capture has to start before INITLOG, which already writes the header.
  testing::internal::CaptureStdout();
  INITLOG(st);
  LOGFILE(st);
  st.LOGTEXT.CLOSE();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kMerkurHeader + kMerkurLine + "\r\n");
}

TEST_F(Log, TheHeaderHoldsEveryBodyAndTheDateWithoutLeadingZeros) {
  w.clock.day = 17, w.clock.month = 11, w.clock.year = 1999;
  w.clock.hour = 23, w.clock.minute = 0, w.clock.second = 59;
  st.OPTIONS.NUMOBJ = 2;
  st.OBJECTS[2].NAME = "Venus";
  st.OBJECTS[2].MASS = 4.869e24L;
  st.OBJECTS[2].AUX = -2.5L;
  INITLOG(st);
  EXPECT_EQ(log_text(),
            "<header>\r\n\r\n17.11.1999\r\n23:00:59\r\n\r\n"
            "Merkur\r\n 3.302E+0023\r\n 0.000E+0000\r\n\r\n"
            "Venus\r\n 4.869E+0024\r\n-2.500E+0000\r\n\r\n"
            "</header>\r\n\r\n");
}

struct ZeroCase {
  std::uint16_t value;
  const char* text;
};

class LeadingZero : public testing::TestWithParam<ZeroCase> {};

TEST_P(LeadingZero, PadsOneDigitToTwo) {
  EXPECT_EQ(LEADINGZERO(GetParam().value), GetParam().text);
}

// Only the one-digit values gain a zero; longer ones are neither padded nor cut, up to the largest
// 16-bit value.
INSTANTIATE_TEST_SUITE_P(Values, LeadingZero,
                         testing::Values(ZeroCase{0, "00"}, ZeroCase{7, "07"}, ZeroCase{12, "12"},
                                         ZeroCase{100, "100"}, ZeroCase{65535, "65535"}));

}  // namespace
