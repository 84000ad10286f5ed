// Whether two names reach one file, for refusing to write over a file that must be kept.
#pragma once
#include <sys/stat.h>

#include <string>

namespace rtl {

// Each name as the system reads it, up to a NUL. By device and inode when both exist, so a link
// to the file counts; otherwise by the absolute paths from the working directory with `.`, `..`
// and repeated slashes folded. The empty name reaches no file.
bool same_file(const std::string& a, const std::string& b);
// Whether two looks at files saw the same file.
inline bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace rtl
