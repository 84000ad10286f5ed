// The runtime's I/O error numbers from errno, their standard reasons and the one-line report.
#include "rtl/io_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace rtl {

namespace {

const char* code_text(int code) {
  switch (code) {
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "file access denied";
    case kReadPastEnd: return "read past end of file";
    case kWriteFailed: return "disk write error";
    case kFileNotOpen: return "file not open";
    default: return "I/O error";
  }
}

// ENOENT says nothing about which component is missing; the runtime told a missing folder (3)
// from a missing file (2).
bool folder_exists(const std::string& file) {
  const auto slash = file.find_last_of('/');
  if (slash == std::string::npos) return true;
  const std::string folder = slash == 0 ? "/" : file.substr(0, slash);
  struct stat st;
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int code_of(int err, const std::string& file) {
  switch (err) {
    case ENOENT: return file.empty() || folder_exists(file) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO: return kWriteFailed;
    default: return kAccessDenied;  // EACCES, EPERM, EISDIR, EROFS, ETXTBSY and the rest
  }
}

// Built by appending: the chained operator+ form trips a false -Wrestrict in this compiler. A NUL
// in the name is shown as \0: printed as it is, it would end the line there.
std::string report_text(int code, const std::string& reason, const std::string& file) {
  std::string line = "Runtime error ";
  line.append(std::to_string(code)).append(": ").append(reason).append(": ");
  for (char c : file) {
    if (c == '\0')
      line.append("\\0");
    else
      line.push_back(c);
  }
  return line;
}

}  // namespace

IoError::IoError(int code, std::string file, std::string reason)
    : std::runtime_error(report_text(code, reason, file)),
      code_(code),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

std::string IoError::report() const { return what(); }

void throw_errno_as(int code, int err, const std::string& file) {
  std::string reason = code_text(code);
  reason.append(" (").append(std::strerror(err)).append(")");
  throw IoError(code, file, reason);
}

void throw_errno(int err, const std::string& file) {
  throw_errno_as(code_of(err, file), err, file);
}

void throw_io(int code, const std::string& file) { throw IoError(code, file, code_text(code)); }

}  // namespace rtl
