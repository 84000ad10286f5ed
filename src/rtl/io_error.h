// I/O failures as the old runtime reported them: an error number, the file and the reason.
#pragma once
#include <stdexcept>
#include <string>

namespace rtl {

// Error numbers of the runtime's I/O check.
enum IoCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,   // also a directory or a read-only file system
  kReadPastEnd = 100,  // a short record
  kWriteFailed = 101,  // disk full
  kFileNotOpen = 103,
};

class IoError : public std::runtime_error {
 public:
  IoError(int code, std::string file, std::string reason);
  int code() const { return code_; }
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }
  // The one line a failing program prints: "Runtime error N: <reason>: <file>", a NUL in the
  // file's name written as \0.
  std::string report() const;

 private:
  int code_;
  std::string file_;
  std::string reason_;
};

// Turns an errno value from opening, reading or writing `file` into the runtime's IoError.
[[noreturn]] void throw_errno(int err, const std::string& file);

// An IoError of a given code whose reason also names the errno (a failed read is 100, a failed
// write, flush or sync 101, whatever the errno).
[[noreturn]] void throw_errno_as(int code, int err, const std::string& file);

// The runtime's IoError with the standard reason of `code` (for failures that have no errno:
// a short record, a file not open, a write that could not be completed).
[[noreturn]] void throw_io(int code, const std::string& file);

}  // namespace rtl
