// Text files with a large buffer (the log writes many lines a step) that its owner flushes on
// its own schedule, so a reader following the file still sees the lines soon.
#include <cerrno>

#include "rtl/files.h"
#include "rtl/io_error.h"

namespace rtl {

namespace {
constexpr std::size_t kBufferSize = 1 << 20;  // bytes
}

TextFile::~TextFile() {
  try {
    CLOSE();
  } catch (const IoError&) {
    // Nobody is left to tell; an explicit CLOSE reports it.
  }
}

void TextFile::REWRITE(const std::string& name) {
  CLOSE();
  name_ = name;
  if (name.empty()) {
    file_ = stdout;
    is_stdout_ = true;
    return;
  }
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) throw_errno(errno, name);
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  std::setvbuf(f, buffer_.get(), _IOFBF, kBufferSize);
  file_ = f;
}

void TextFile::WRITELN(std::string_view line) {
  if (!file_) throw_io(kFileNotOpen, name_);
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2)
    throw_errno_as(kWriteFailed, errno, name_);
  unflushed_ = true;
}

void TextFile::flush() {
  if (!file_ || !unflushed_) return;
  unflushed_ = false;
  waiting_since_ = -1;
  if (std::fflush(file_) != 0) {
    const int err = errno;
    std::clearerr(file_);
    throw_errno_as(kWriteFailed, err, name_);
  }
}

void TextFile::flush_if_waited(std::int64_t now_ns, std::int64_t age_ns) {
  if (!file_ || !unflushed_) return;
  if (waiting_since_ < 0) waiting_since_ = now_ns;
  if (now_ns - waiting_since_ >= age_ns) flush();
}

void TextFile::CLOSE() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  unflushed_ = false;
  waiting_since_ = -1;
  const bool was_stdout = is_stdout_;
  is_stdout_ = false;
  // Standard output belongs to the process: flushed, never closed.
  const int rc = was_stdout ? std::fflush(f) : std::fclose(f);
  if (rc != 0) {
    const int err = errno;
    if (was_stdout) std::clearerr(f);
    throw_errno_as(kWriteFailed, err, name_);
  }
}

}  // namespace rtl
