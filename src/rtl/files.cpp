// Whole-file reads and atomic saves on top of POSIX calls, with errno mapped to the runtime codes.
#include "rtl/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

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

// ".<name>.tmp-<pid>" beside the target: hidden, and no other process picks the same one.
std::string temp_name_for(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, base) + "." + path.substr(base) + ".tmp-" + std::to_string(::getpid());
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

std::vector<std::uint8_t> read_file(const std::string& name) {
  if (name.empty()) throw_errno(ENOENT, name);
  Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw_errno(errno, name);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) throw_errno(errno, name);
  if (S_ISDIR(st.st_mode)) throw_errno(EISDIR, name);

  std::vector<std::uint8_t> bytes;
  std::size_t used = 0;
  bytes.resize(S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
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
