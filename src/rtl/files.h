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

// The whole file. Missing: 2; missing folder: 3; no access or a directory: 5; empty name: 2.
std::vector<std::uint8_t> read_file(const std::string& name);

// Writes a temporary file beside `name` and renames it into place once complete, so a failed
// save never leaves a short file where a good one was. Full disk: 101; no access, a directory
// or a read-only file: 5. A device or other special file is written in place.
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
  bool is_open() const { return file_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  std::FILE* file_ = nullptr;
  bool is_stdout_ = false;
  std::string name_;
  std::unique_ptr<char[]> buffer_;  // the stream's buffer; the log writes many lines per step
};

}  // namespace rtl
