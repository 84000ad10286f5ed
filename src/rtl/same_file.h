// Whether two names reach one file, for refusing to write over a file that must be kept.
#pragma once
#include <string>

namespace rtl {

// Each name as the system reads it, up to a NUL. By device and inode when both exist, so a link
// to the file counts; otherwise by the absolute paths from the working directory with `.`, `..`
// and repeated slashes folded. The empty name reaches no file.
bool same_file(const std::string& a, const std::string& b);

}  // namespace rtl
