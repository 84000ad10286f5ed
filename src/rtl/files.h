// Record files and CR LF text files. Every failure is an IoError; saves are atomic.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// At most the first `max_bytes` bytes: a huge file costs no more memory than the caller can
// use, and no more than its own size when that is less. Only a regular file is opened: a FIFO,
// a device, a socket or a directory is 5 before any open; a name that went to another file
// between the look and the open is 5 too. Missing: 2; missing folder: 3; no access: 5; empty
// name: 2. Without a bound the file's own size is the limit, for formats whose length is the
// whole file.
std::vector<std::uint8_t> read_file(const std::string& name, std::size_t max_bytes = SIZE_MAX);

// Writes a temporary file beside `name` and renames it into place once complete, so a failed
// save never leaves a short file where a good one was. The temporary file of a save that was
// killed is removed by a later save once no saver holds its lock and it is 10 s old. Full disk:
// 101; no access, a directory or a read-only file: 5. A device or other special file is written
// in place.
void write_file_atomic(const std::string& name, std::span<const std::uint8_t> bytes);

// A text file open for writing, lines ended by CR LF. The empty name is the standard output.
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  void REWRITE(const std::string& name);  // closes any open file first, then creates it empty
  void WRITELN(std::string_view line);    // 103 when not open, 101 when the write fails
  void CLOSE();                           // flushes; 101 when the flush fails; no-op when closed
  void flush();                           // the buffered lines onto the disk; 101 when it fails
  // Flushes once lines have been waiting in the buffer for `age_ns`, counted from the first call
  // that found them there; callers call it often, with a monotonic time.
  void flush_if_waited(std::int64_t now_ns, std::int64_t age_ns);
  bool is_open() const { return file_ != nullptr; }
  const std::string& name() const { return name_; }  // of the last REWRITE, made or not

 private:
  std::FILE* file_ = nullptr;
  bool is_stdout_ = false;
  std::string name_;
  std::unique_ptr<char[]> buffer_;   // the stream's buffer; the log writes many lines per step
  bool unflushed_ = false;           // lines written since the last flush
  std::int64_t waiting_since_ = -1;  // ns: when flush_if_waited first found them; -1 not yet
};

}  // namespace rtl
