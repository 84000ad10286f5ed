// Bounded reads of regular files and atomic saves on top of POSIX calls, with errno mapped to the
// runtime codes.
#include "rtl/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <memory>

#include "rtl/io_error.h"

namespace rtl {

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close can be reported; returns close's errno or 0.
  int close_now() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// A FIFO, a device or a socket: reading one could block, never end or give nothing.
[[noreturn]] void refuse_special(const std::string& name) {
  throw IoError(kAccessDenied, name, "file access denied (not a regular file)");
}

void write_all(int fd, std::span<const std::uint8_t> bytes, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw_errno_as(kWriteFailed, n < 0 ? errno : ENOSPC, name);
    done += static_cast<std::size_t>(n);
  }
}

std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::size_t base_start(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// ".<name>.tmp-", the start of every temporary file of the target, without its folder.
std::string temp_stem(const std::string& path) {
  return "." + path.substr(base_start(path)) + ".tmp-";
}

// ".<name>.tmp-<pid>" beside the target: hidden, and no other process picks the same one.
std::string temp_name_for(const std::string& path) {
  return path.substr(0, base_start(path)) + temp_stem(path) + std::to_string(::getpid());
}

// The pid a temporary file name of the target ends in, or 0 for any other name.
pid_t temp_owner(std::string_view entry, std::string_view stem) {
  if (!entry.starts_with(stem)) return 0;
  const char* last = entry.data() + entry.size();
  pid_t pid = 0;
  const auto [end, err] = std::from_chars(entry.data() + stem.size(), last, pid);
  return err == std::errc() && end == last && pid > 0 ? pid : 0;
}

// A save killed before its rename leaves its temporary file; the next save of the same target
// removes those whose process is gone. A live one may belong to another instance mid-save, and
// our own pid's file is replaced by the open that follows. Best effort: the save goes on anyway.
void remove_stale_temps(const std::string& target) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder_of(target).c_str()), ::closedir);
  if (!dir) return;
  const std::string stem = temp_stem(target);
  while (const dirent* entry = ::readdir(dir.get())) {
    const pid_t pid = temp_owner(entry->d_name, stem);
    if (pid == 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
  }
}

// A save through a symbolic link replaces the file it points to, not the link.
std::string resolved(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  char buffer[PATH_MAX];
  return ::realpath(name.c_str(), buffer) ? std::string(buffer) : name;
}

void sync_folder(const std::string& path) {
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the data itself is already on disk
  ::close(fd);
}

void write_in_place(const std::string& name, std::span<const std::uint8_t> bytes) {
  Fd fd(::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (fd.get() < 0) throw_errno(errno, name);
  write_all(fd.get(), bytes, name);
  if (const int err = fd.close_now()) throw_errno_as(kWriteFailed, err, name);
}

void write_by_rename(const std::string& name, const std::string& target,
                     const struct stat* old_file, std::span<const std::uint8_t> bytes) {
  remove_stale_temps(target);
  const std::string temp = temp_name_for(target);
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int raw = ::open(temp.c_str(), flags, 0666);
  if (raw < 0 && errno == EEXIST) {  // left behind by an earlier process of the same id
    ::unlink(temp.c_str());
    raw = ::open(temp.c_str(), flags, 0666);
  }
  if (raw < 0) throw_errno(errno, name);
  Fd fd(raw);
  try {
    if (old_file) ::fchmod(fd.get(), old_file->st_mode & 07777);
    write_all(fd.get(), bytes, name);
    if (::fsync(fd.get()) != 0) throw_errno_as(kWriteFailed, errno, name);
    if (const int err = fd.close_now()) throw_errno_as(kWriteFailed, err, name);
    if (::rename(temp.c_str(), target.c_str()) != 0) throw_errno(errno, name);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  sync_folder(target);
}

}  // namespace

std::vector<std::uint8_t> read_file(const std::string& name, std::size_t max_bytes) {
  if (name.empty()) throw_errno(ENOENT, name);
  // Non-blocking, so that a FIFO's open returns at once; a terminal never becomes ours.
  Fd fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (fd.get() < 0) {
    const int err = errno;
    // A socket cannot be opened at all; it is refused for what it is, like the other kinds.
    if (err == ENXIO && ::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      refuse_special(name);
    throw_errno(err, name);
  }
  if (::fstat(fd.get(), &st) != 0) throw_errno(errno, name);
  if (S_ISDIR(st.st_mode)) throw_errno(EISDIR, name);
  if (!S_ISREG(st.st_mode)) refuse_special(name);

  // The slack reads a file that grew since fstat, or one whose size the system gives as 0.
  constexpr std::size_t kSlack = 4096;
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  std::vector<std::uint8_t> bytes(std::min<std::uintmax_t>(max_bytes, size + kSlack));
  std::size_t used = 0;
  while (used < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw_errno_as(kReadPastEnd, errno, name);
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  bytes.resize(used);
  return bytes;
}

void write_file_atomic(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (name.empty()) throw_errno(ENOENT, name);
  const std::string target = resolved(name);
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw_errno(EISDIR, name);
  // The rename would replace a file that may only be read; the runtime refused to rewrite it.
  if (exists && ::access(target.c_str(), W_OK) != 0) throw_errno(errno, name);
  if (exists && !S_ISREG(st.st_mode)) return write_in_place(name, bytes);
  write_by_rename(name, target, exists ? &st : nullptr, bytes);
}

}  // namespace rtl
