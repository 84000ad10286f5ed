// Bounded reads of regular files and atomic saves on top of POSIX calls, with errno mapped to the
// runtime codes.
#include "rtl/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "rtl/io_error.h"
#include "rtl/same_file.h"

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

// The name was given to another file between the look and the open.
[[noreturn]] void refuse_replaced(const std::string& name) {
  throw IoError(kAccessDenied, name, "file access denied (replaced while opened)");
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

// Whether the entry is one of the target's temporary files: the stem, then a pid.
bool is_temp_of(std::string_view entry, std::string_view stem) {
  if (!entry.starts_with(stem)) return false;
  const char* last = entry.data() + entry.size();
  pid_t pid = 0;
  const auto [end, err] = std::from_chars(entry.data() + stem.size(), last, pid);
  return err == std::errc() && end == last && pid > 0;
}

// Open for writing where it can be: a network file system locks through write access. Read
// access still locks elsewhere, for another user's leftover. Never through a link, never a wait.
int open_to_lock(int dir, const char* entry) {
  const int flags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  const int fd = ::openat(dir, entry, O_WRONLY | flags);
  return fd >= 0 || errno != EACCES ? fd : ::openat(dir, entry, O_RDONLY | flags);
}

// Wall-clock time since `then`, as file times are kept.
std::int64_t ns_since(const timespec& then) {
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return (std::int64_t{now.tv_sec} - then.tv_sec) * 1'000'000'000 + (now.tv_nsec - then.tv_nsec);
}

// A saver holds the lock from just after the create to the rename; the age covers that first
// instant and a folder whose locks another system does not see. Only a regular file is opened,
// and only the file that was looked at is removed: the name may have gone to a new saver. While
// we hold the lock nobody else removes it.
void remove_if_stale(int dir, const char* entry) {
  constexpr std::int64_t kStaleAge = 10'000'000'000;  // ns
  struct stat named, opened;
  if (::fstatat(dir, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
  const Fd fd(open_to_lock(dir, entry));
  if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
  if (::fstat(fd.get(), &opened) != 0 || !same_file(opened, named)) return;
  if (ns_since(opened.st_mtim) >= kStaleAge) ::unlinkat(dir, entry, 0);
}

// A save killed before its rename leaves its temporary file; the next save of the same target
// removes those that no saver holds and nobody has touched for a while. The pid in a name says
// nothing here: the folder may be shared with other machines or pid namespaces, where a live
// saver's pid does not exist. Our own pid's leftover is an earlier process's, under the same
// rule. Best effort: the save goes on anyway.
void remove_stale_temps(const std::string& target) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder_of(target).c_str()), ::closedir);
  if (!dir) return;
  const std::string stem = temp_stem(target);
  while (const dirent* entry = ::readdir(dir.get()))
    if (is_temp_of(entry->d_name, stem)) remove_if_stale(::dirfd(dir.get()), entry->d_name);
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
  // A file of our name that is left is a live saver's of the same pid elsewhere, or too young
  // to be known stale: it is not ours to replace.
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) throw_errno(errno, name);
  // The lock lives on the open file, so this second descriptor keeps it past the close that
  // reports write errors, until the rename. Best effort: a folder without locks still saves.
  const Fd lock(::dup(fd.get()));
  if (lock.get() >= 0) ::flock(lock.get(), LOCK_EX | LOCK_NB);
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
  // Looked at before it is opened: opening a FIFO would release a writer waiting on it, and
  // opening a device can do things of its own.
  struct stat named;
  if (::stat(name.c_str(), &named) != 0) throw_errno(errno, name);
  if (S_ISDIR(named.st_mode)) throw_errno(EISDIR, name);
  if (!S_ISREG(named.st_mode)) refuse_special(name);
  // Non-blocking, so that a FIFO put in its place since does not hold the open; a terminal
  // never becomes ours.
  Fd fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw_errno(errno, name);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) throw_errno(errno, name);
  if (!S_ISREG(st.st_mode)) refuse_special(name);
  if (!same_file(st, named)) refuse_replaced(name);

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
