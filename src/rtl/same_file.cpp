// File identity by device and inode, or by folded path for a file not made yet.
#include "rtl/same_file.h"

#include <filesystem>
#include <system_error>

namespace rtl {

namespace {

// Without a working directory (it was removed) the names are folded as they stand.
std::filesystem::path folded(const std::string& name) {
  std::error_code ec;
  return (std::filesystem::current_path(ec) / name).lexically_normal();
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  const std::string x = a.c_str(), y = b.c_str();
  if (x.empty() || y.empty()) return false;
  struct stat sx, sy;
  if (::stat(x.c_str(), &sx) == 0 && ::stat(y.c_str(), &sy) == 0) return same_file(sx, sy);
  return folded(x) == folded(y);
}

}  // namespace rtl
