// Whole-file reads with their bound and their refusals, atomic saves, stale temporary files and
// CR LF text files, with the runtime's error numbers.
#include "rtl/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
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

constexpr int kHour = 3600;  // s

// Sets the file's times `seconds` into the past.
void age(const std::string& name, int seconds) {
  timespec then;
  ::clock_gettime(CLOCK_REALTIME, &then);
  then.tv_sec -= seconds;
  const timespec times[2] = {then, then};
  ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0) << name;
}

// A pid above the system's largest: in a temporary file's name it stands for a saver in another
// pid namespace or on another machine.
std::string pid_from_elsewhere() {
  long pid_max = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> pid_max;
  return std::to_string(pid_max + 1);
}

// Another process that creates `name` and holds its lock until it is ended.
class LockHolder {
 public:
  explicit LockHolder(const std::string& name) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0666);
      const char locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
      if (::write(ready[1], &locked, 1) == 1) ::pause();
      std::_Exit(0);
    }
    ::close(ready[1]);
    char locked = 0;
    held_ = pid_ > 0 && ::read(ready[0], &locked, 1) == 1 && locked;
    ::close(ready[0]);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

// A save killed before its rename leaves ".<name>.tmp-<pid>". The next save of that target
// removes those at least 10 s old, whatever their pid; a younger one may be a save under way,
// and the names of other targets, other folders or another pattern are not its own.
TEST_F(FilesTest, ASaveRemovesTheOldTemporaryFilesOfItsTarget) {
  struct Leftover {
    std::string name;
    int age;  // s
    bool removed;
  };
  const std::string elsewhere = pid_from_elsewhere();
  const Leftover leftovers[] = {
      {".x.tmp-" + elsewhere, kHour, true},
      {".x.tmp-" + std::to_string(::getpid()), kHour, true},  // an earlier process of our id
      {".x.tmp-1", 9, false},
      {".x.tmp-" + elsewhere + "a", kHour, false},
      {".xx.tmp-" + elsewhere, kHour, false},
      {".y.tmp-" + elsewhere, kHour, false},
      {"x.tmp-" + elsewhere, kHour, false},
  };
  fs::create_directory("saves");
  std::vector<std::string> expected = {"x"};
  for (const Leftover& l : leftovers) {
    put("saves/" + l.name, "left");
    age("saves/" + l.name, l.age);
    if (!l.removed) expected.push_back(l.name);
  }
  put(".x.tmp-" + elsewhere, "another folder's");
  age(".x.tmp-" + elsewhere, kHour);

  rtl::write_file_atomic("saves/x", kNew);

  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries("saves"), expected);
  EXPECT_EQ(rtl::read_file("saves/x"), kNew);
  EXPECT_EQ(entries(), (std::vector<std::string>{".x.tmp-" + elsewhere, "saves"}));
}

// A saver in another pid namespace or on another machine: its pid does not exist here, and its
// file may not have changed for an hour, but it holds the lock.
TEST_F(FilesTest, ATemporaryFileHeldByAnotherProcessIsKeptUntilItsLockGoes) {
  const std::string temp = ".x.tmp-" + pid_from_elsewhere();
  {
    const LockHolder holder(temp);
    ASSERT_TRUE(holder.held());
    age(temp, kHour);
    rtl::write_file_atomic("x", kNew);
    EXPECT_TRUE(fs::exists(temp)) << "removed while held";
  }
  rtl::write_file_atomic("x", kNew);
  EXPECT_FALSE(fs::exists(temp)) << "kept once released";
}

// A saver in another pid namespace may have our pid: its file is not ours to replace, and the
// save fails instead.
TEST_F(FilesTest, ASaveLeavesAHeldTemporaryFileOfItsOwnNameAlone) {
  put("x", "old");
  const std::string temp = ".x.tmp-" + std::to_string(::getpid());
  const LockHolder holder(temp);
  ASSERT_TRUE(holder.held());
  age(temp, kHour);
  EXPECT_EQ(code_of([] { rtl::write_file_atomic("x", kNew); }), 5);
  EXPECT_TRUE(fs::exists(temp));
  EXPECT_EQ(content_of("x"), "old");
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

// A save of `size` bytes under a 4096-byte file size limit, like a disk that fills up part way;
// `on_limit` handles the signal that the write past the limit raises. Gives the save's code.
int save_past_a_size_limit(const std::string& name, std::size_t size, void (*on_limit)(int)) {
  rlimit old_limit;
  if (::getrlimit(RLIMIT_FSIZE, &old_limit) != 0) return -1;
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return -1;
  const auto old_handler = ::signal(SIGXFSZ, on_limit);
  const int code = code_of([&] { rtl::write_file_atomic(name, Bytes(size, 7)); });
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  return code;
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
  put("velmora.cc3", "the good old cache");
  EXPECT_EQ(save_past_a_size_limit("velmora.cc3", 100000, SIG_IGN), 101);
  EXPECT_EQ(content_of("velmora.cc3"), "the good old cache");
  EXPECT_EQ(entries(), std::vector<std::string>{"velmora.cc3"});
}

// The temporary file's name, and what a second open of it found while the save was writing:
// 1 its lock taken, 0 free, -1 not looked.
char g_temp[64];
volatile sig_atomic_t g_temp_locked = -1;

void look_at_the_temporary_files_lock(int) {
  const int fd = ::open(g_temp, O_RDONLY);
  if (fd < 0) return;
  g_temp_locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
}

// The signal of the size limit comes in the middle of the save's writes.
TEST_F(FilesTest, ASaveHoldsTheLockOfItsTemporaryFileWhileItWrites) {
  std::snprintf(g_temp, sizeof g_temp, ".velmora.cc3.tmp-%d", static_cast<int>(::getpid()));
  EXPECT_EQ(save_past_a_size_limit("velmora.cc3", 100000, look_at_the_temporary_files_lock), 101);
  EXPECT_EQ(g_temp_locked, 1);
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
