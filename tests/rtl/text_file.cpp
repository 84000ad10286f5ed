// The log's text file on disk: lines wait in the buffer at most the age its owner gives, counted
// from the first look that found them, a flush puts everything out at once, and one that fails
// says so.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "rtl/files.h"
#include "rtl/io_error.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kSecond = 1'000'000'000;  // ns

class TextFileOnDisk : public ::testing::Test {
 protected:
  TextFileOnDisk() {
    char pattern[] = "/tmp/rtl-text-XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  ~TextFileOnDisk() override { fs::remove_all(dir_); }
  std::string path() const { return (dir_ / "run.log").string(); }
  std::string on_disk() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  fs::path dir_;
};

TEST_F(TextFileOnDisk, LinesReachTheDiskOnceTheyHaveWaitedTheirAge) {
  rtl::TextFile log;
  log.REWRITE(path());
  log.WRITELN("1");
  log.flush_if_waited(5 * kSecond, kSecond);  // the first look only notes the time
  log.WRITELN("2");
  log.flush_if_waited(5 * kSecond + kSecond / 2, kSecond);
  EXPECT_EQ(on_disk(), "") << "half a second is not yet the age";
  log.flush_if_waited(6 * kSecond, kSecond);
  EXPECT_EQ(on_disk(), "1\r\n2\r\n") << "the younger line goes with the older one";

  log.WRITELN("3");
  log.flush_if_waited(9 * kSecond, kSecond);
  EXPECT_EQ(on_disk(), "1\r\n2\r\n") << "the age counts anew after a flush";
  log.flush_if_waited(10 * kSecond - 1, kSecond);
  EXPECT_EQ(on_disk(), "1\r\n2\r\n");
  log.flush_if_waited(10 * kSecond, kSecond);
  EXPECT_EQ(on_disk(), "1\r\n2\r\n3\r\n");
}

TEST_F(TextFileOnDisk, AFlushPutsEverythingOutAndAClosedFileIgnoresBoth) {
  rtl::TextFile log;
  EXPECT_NO_THROW(log.flush());
  EXPECT_NO_THROW(log.flush_if_waited(0, 0));
  log.REWRITE(path());
  log.WRITELN("a");
  log.flush();
  EXPECT_EQ(on_disk(), "a\r\n");
  log.CLOSE();
  EXPECT_NO_THROW(log.flush());
  EXPECT_NO_THROW(log.flush_if_waited(kSecond, 0));
  EXPECT_EQ(on_disk(), "a\r\n");
}

// A device that is always full takes the lines into the buffer and refuses them at the flush,
// whichever way it comes.
TEST(TextFileFlush, AFlushThatFailsIs101) {
  const std::function<void(rtl::TextFile&)> flushes[] = {
      [](rtl::TextFile& log) { log.flush(); },
      [](rtl::TextFile& log) { log.flush_if_waited(kSecond, 0); },
  };
  for (const auto& flush : flushes) {
    rtl::TextFile log;
    log.REWRITE("/dev/full");
    log.WRITELN("line");
    try {
      flush(log);
      ADD_FAILURE() << "the flush did not fail";
    } catch (const rtl::IoError& e) {
      EXPECT_EQ(e.code(), 101);
    }
  }
}

}  // namespace
