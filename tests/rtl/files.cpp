// Whole-file reads with their bound and their refusals, atomic saves, stale temporary files and
// CR LF text files, with the runtime's error numbers.
#include "rtl/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "rtl/io_error.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A fresh folder as the working directory, so relative names behave as in the programs.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    char pattern[] = "/tmp/rtl-files-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~FilesTest() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  static void put(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  static std::string content_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Everything in the folder: a save must leave no temporary file behind.
  static std::vector<std::string> entries(const fs::path& folder = ".") {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path dir_, old_;
};

template <typename F>
int code_of(F&& action) {
  try {
    action();
  } catch (const rtl::IoError& e) {
    return e.code();
  }
  return 0;
}

const Bytes kNew = {'n', 'e', 'w', 0, 0xFF};

struct NamedCode {
  const char* name;
  int code;
};

TEST_F(FilesTest, ReadFailuresCarryTheRuntimeCodes) {
  put("plain", "x");
  fs::create_directory("folder");
  const NamedCode cases[] = {
      {"missing.in3", 2}, {"", 2}, {"nofolder/velmora.in3", 3}, {"plain/x", 3}, {"folder", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(code_of([&] { rtl::read_file(c.name); }), c.code) << c.name;
}

TEST_F(FilesTest, ReadGivesEveryByte) {
  put("data", std::string("a\0\xFF\r\n", 5));
  EXPECT_EQ(rtl::read_file("data"), (Bytes{'a', 0, 0xFF, '\r', '\n'}));
  put("empty", "");
  EXPECT_TRUE(rtl::read_file("empty").empty());
}

TEST_F(FilesTest, ReadStopsAtTheBound) {
  const std::string content = "0123456789";
  put("data", content);
  for (std::size_t max : {0, 1, 9, 10, 11, 100000}) {
    const std::string head = content.substr(0, max);
    EXPECT_EQ(rtl::read_file("data", max), Bytes(head.begin(), head.end())) << max;
  }
}

// The name of a FIFO, a device or a socket is refused before a byte is read; a FIFO with no
// writer must not hold the open (the alarm ends a read that hangs).
TEST_F(FilesTest, ReadRefusesWhatIsNotARegularFileWithoutWaiting) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "sock");
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::alarm(10);
  for (const char* name : {"pipe", "sock", "/dev/zero", "/dev/null"}) {
    try {
      rtl::read_file(name, 100);
      ADD_FAILURE() << "read " << name;
    } catch (const rtl::IoError& e) {
      EXPECT_EQ(e.code(), 5) << name;
      EXPECT_NE(e.reason().find("not a regular file"), std::string::npos) << e.reason();
    }
  }
  ::alarm(0);
  ::close(sock);
}

// The exit code of a child that reads the first 4096 bytes of `name` in 1 GB of address space:
// 0 when it got them, 3 when the limit could not be set; a buffer sized by the file instead of
// the bound throws std::bad_alloc, which aborts.
int read_head_in_little_memory(const char* name) {
  const rlim_t gigabyte = rlim_t{1} << 30;
  const rlimit small{gigabyte, gigabyte};
  if (::setrlimit(RLIMIT_AS, &small) != 0) return 3;
  return rtl::read_file(name, 4096) == Bytes(4096, 0) ? 0 : 1;
}

// An 8 GB file that holds no blocks.
TEST_F(FilesTest, ABoundedReadOfAHugeFileTakesNoMoreMemoryThanTheBound) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
  put("huge", "");
  if (::truncate("huge", std::int64_t{8} << 30) != 0) GTEST_SKIP() << "no sparse 8 GB file here";
  EXPECT_EXIT(std::_Exit(read_head_in_little_memory("huge")), ::testing::ExitedWithCode(0), "");
}

TEST_F(FilesTest, TheErrorNamesTheFileAndItsReason) {
  try {
    rtl::read_file("nofolder/velmora.in3");
    FAIL();
  } catch (const rtl::IoError& e) {
    EXPECT_EQ(e.file(), "nofolder/velmora.in3");
    EXPECT_EQ(e.report().rfind("Runtime error 3: path not found", 0), 0u) << e.report();
    EXPECT_NE(e.report().find("nofolder/velmora.in3"), std::string::npos);
  }
}

TEST_F(FilesTest, SaveReplacesTheFileAndLeavesNothingElse) {
  put("velmora.sc3", "old content");
  ::chmod("velmora.sc3", 0640);
  rtl::write_file_atomic("velmora.sc3", kNew);
  EXPECT_EQ(rtl::read_file("velmora.sc3"), kNew);
  EXPECT_EQ(entries(), std::vector<std::string>{"velmora.sc3"});
  struct stat st;
  ASSERT_EQ(::stat("velmora.sc3", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A save killed before its rename leaves ".<name>.tmp-<pid>". The next save of that target
// removes those of processes that are gone; a live process's may be a save under way, and the
// names of other targets, other folders or another pattern are not its own.
TEST_F(FilesTest, ASaveRemovesTheTemporaryFilesOfKilledSavesOfItsTarget) {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string gone = std::to_string(child), live = std::to_string(::getppid());
  fs::create_directory("saves");
  const std::vector<std::string> kept = {".x.tmp-" + gone + "a", ".x.tmp-" + live,
                                         ".xx.tmp-" + gone, ".y.tmp-" + gone, "x.tmp-" + gone};
  for (const std::string& name : kept) put("saves/" + name, "kept");
  put("saves/.x.tmp-" + gone, "killed");
  put("saves/.x.tmp-" + std::to_string(::getpid()), "ours");
  put(".x.tmp-" + gone, "another folder's");

  rtl::write_file_atomic("saves/x", kNew);

  std::vector<std::string> expected = kept;
  expected.push_back("x");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries("saves"), expected);
  EXPECT_EQ(rtl::read_file("saves/x"), kNew);
  EXPECT_EQ(entries(), (std::vector<std::string>{".x.tmp-" + gone, "saves"}));
}

TEST_F(FilesTest, SaveFailuresCarryTheRuntimeCodes) {
  put("plain", "x");
  fs::create_directory("folder");
  const NamedCode cases[] = {
      {"", 2}, {"nofolder/velmora.in3", 3}, {"plain/x", 3}, {"folder", 5}, {"/dev/full", 101},
  };
  for (const auto& c : cases)
    EXPECT_EQ(code_of([&] { rtl::write_file_atomic(c.name, kNew); }), c.code) << c.name;
  EXPECT_TRUE(fs::is_directory("folder"));
  EXPECT_TRUE(fs::is_empty("folder"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "plain"}));
}

// sysfs refuses new files even to root.
TEST_F(FilesTest, SaveIntoAFolderThatTakesNoNewFilesIs5) {
  if (!fs::is_directory("/sys")) GTEST_SKIP() << "no /sys";
  EXPECT_EQ(code_of([] { rtl::write_file_atomic("/sys/velmora.in3", kNew); }), 5);
}

TEST_F(FilesTest, SaveOverAReadOnlyFileIs5) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  put("velmora.in3", "old");
  ::chmod("velmora.in3", 0444);
  EXPECT_EQ(code_of([] { rtl::write_file_atomic("velmora.in3", kNew); }), 5);
  EXPECT_EQ(content_of("velmora.in3"), "old");
}

// A file size limit makes the write itself fail part way, like a disk that fills up.
TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
  put("velmora.cc3", "the good old cache");
  rlimit old_limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = code_of([] { rtl::write_file_atomic("velmora.cc3", Bytes(100000, 7)); });
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(code, 101);
  EXPECT_EQ(content_of("velmora.cc3"), "the good old cache");
  EXPECT_EQ(entries(), std::vector<std::string>{"velmora.cc3"});
}

TEST_F(FilesTest, SaveThroughALinkUpdatesTheFileItNames) {
  put("real.ini", "old");
  fs::create_symlink("real.ini", "velmora.ini");
  rtl::write_file_atomic("velmora.ini", kNew);
  EXPECT_TRUE(fs::is_symlink("velmora.ini"));
  EXPECT_EQ(rtl::read_file("real.ini"), kNew);
}

TEST_F(FilesTest, TextLinesEndInCrLfAndRewriteStartsEmpty) {
  put("run.log", "stale");
  rtl::TextFile log;
  log.REWRITE("run.log");
  EXPECT_TRUE(log.is_open());
  log.WRITELN("<header>");
  log.WRITELN("");
  log.WRITELN("Erde___1.000E+0000");
  log.CLOSE();
  EXPECT_FALSE(log.is_open());
  EXPECT_EQ(content_of("run.log"), "<header>\r\n\r\nErde___1.000E+0000\r\n");
}

TEST_F(FilesTest, RewriteClosesTheFileBeforeAndLinesGoToTheNewOne) {
  rtl::TextFile log;
  log.REWRITE("a.log");
  log.WRITELN("one");
  log.REWRITE("b.log");
  log.WRITELN("two");
  log.CLOSE();
  EXPECT_EQ(content_of("a.log"), "one\r\n");
  EXPECT_EQ(content_of("b.log"), "two\r\n");
}

TEST_F(FilesTest, TheEmptyNameIsStandardOutputAndStaysOpenAfterClose) {
  rtl::TextFile log;
  ::testing::internal::CaptureStdout();
  log.REWRITE("");
  log.WRITELN("line");
  log.CLOSE();
  std::fputs("after", stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "line\r\nafter");
}

TEST_F(FilesTest, TextFileFailuresCarryTheRuntimeCodes) {
  fs::create_directory("folder");
  rtl::TextFile log;
  EXPECT_EQ(code_of([&] { log.WRITELN("never opened"); }), 103);
  EXPECT_EQ(code_of([&] { log.REWRITE("nofolder/run.log"); }), 3);
  EXPECT_EQ(code_of([&] { log.REWRITE("folder"); }), 5);
  EXPECT_FALSE(log.is_open());
  log.REWRITE("run.log");
  log.CLOSE();
  EXPECT_EQ(code_of([&] { log.WRITELN("closed"); }), 103);
}

TEST_F(FilesTest, AFullDiskShowsAtCloseOrWhenTheBufferSpills) {
  rtl::TextFile log;
  log.REWRITE("/dev/full");
  log.WRITELN("short");
  EXPECT_EQ(code_of([&] { log.CLOSE(); }), 101);
  EXPECT_FALSE(log.is_open());

  log.REWRITE("/dev/full");
  const std::string line(1000, 'x');
  EXPECT_EQ(code_of([&] {
              for (int i = 0; i < 10000; ++i) log.WRITELN(line);
            }),
            101);
}

}  // namespace
