// Makes a .fnt file (format: src/kit/font.cpp) from an uncompressed PSF console font, version 1
// or 2, that has a Unicode table: every code page 437 code from 32 to 255 gets the glyph of its
// Unicode character. Codes below 32 stay blank; a code whose character the font lacks gets the
// font's "?" and is listed. The printable ASCII range and the German letters and "²" that the
// programs show must all be there, or the tool fails.
//
// Usage: psf_to_fnt <font.psf> <out.fnt>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "rtl/keys.h"

namespace {

struct PsfFont {
  int width = 0, height = 0;  // pixels
  std::size_t glyph_bytes = 0;
  std::vector<std::uint8_t> glyphs;         // glyph after glyph, rows of (width + 7) / 8 bytes
  std::map<char32_t, std::size_t> by_char;  // Unicode character to glyph number
};

std::vector<std::uint8_t> read_all(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 | std::uint32_t{d.at(at + 3)} << 24;
}

// One UTF-8 character starting at d[i]; i moves past it.
char32_t decode_utf8(const std::uint8_t* d, std::size_t size, std::size_t& i) {
  const std::uint8_t lead = d[i++];
  const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 0; k < extra && i < size; ++k) c = c << 6 | (d[i++] & 0x3F);
  return c;
}

// Version 1: 2 magic bytes, mode, height; 8 pixels wide; the table is 16-bit units per glyph,
// ended by 0xFFFF, with 0xFFFE opening the glyph's character sequences (skipped).
void read_psf1(const std::vector<std::uint8_t>& d, PsfFont& f) {
  const std::uint8_t mode = d.at(2);
  const std::size_t count = (mode & 1) ? 512 : 256;
  f.width = 8;
  f.height = d.at(3);
  f.glyph_bytes = static_cast<std::size_t>(f.height);
  const std::size_t table = 4 + count * f.glyph_bytes;
  if (!(mode & 6) || d.size() < table) throw std::runtime_error("no Unicode table");
  f.glyphs.assign(d.begin() + 4, d.begin() + static_cast<std::ptrdiff_t>(table));
  std::size_t i = table;
  for (std::size_t g = 0; g < count && i + 1 < d.size(); ++g) {
    bool in_sequence = false;
    for (; i + 1 < d.size(); i += 2) {
      const std::uint16_t u = static_cast<std::uint16_t>(d[i] | d[i + 1] << 8);
      if (u == 0xFFFF) break;
      if (u == 0xFFFE)
        in_sequence = true;
      else if (!in_sequence)
        f.by_char.emplace(u, g);
    }
    i += 2;
  }
}

// Version 2: a 32-byte header; the table is UTF-8 per glyph, ended by 0xFF, with 0xFE opening
// the glyph's character sequences (skipped).
void read_psf2(const std::vector<std::uint8_t>& d, PsfFont& f) {
  const std::uint32_t header = le32(d, 8), flags = le32(d, 12), count = le32(d, 16);
  f.glyph_bytes = le32(d, 20);
  f.height = static_cast<int>(le32(d, 24));
  f.width = static_cast<int>(le32(d, 28));
  const std::size_t table = header + count * f.glyph_bytes;
  if (!(flags & 1) || d.size() < table) throw std::runtime_error("no Unicode table");
  f.glyphs.assign(d.begin() + header, d.begin() + static_cast<std::ptrdiff_t>(table));
  std::size_t i = table;
  for (std::size_t g = 0; g < count && i < d.size(); ++g) {
    bool in_sequence = false;
    while (i < d.size() && d[i] != 0xFF) {
      if (d[i] == 0xFE) {
        in_sequence = true;
        ++i;
        continue;
      }
      const char32_t c = decode_utf8(d.data(), d.size(), i);
      if (!in_sequence) f.by_char.emplace(c, g);
    }
    ++i;
  }
}

PsfFont read_psf(const std::string& name) {
  const std::vector<std::uint8_t> d = read_all(name);
  PsfFont f;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04)
    read_psf1(d, f);
  else if (d.size() >= 32 && le32(d, 0) == 0x864AB572)
    read_psf2(d, f);
  else
    throw std::runtime_error(name + " is not a PSF font");
  if (f.width < 1 || f.width > 32 || f.height < 1 || f.height > 64 ||
      f.glyph_bytes != static_cast<std::size_t>((f.width + 7) / 8 * f.height))
    throw std::runtime_error(name + ": unsupported glyph size");
  return f;
}

char32_t unicode_of(std::uint8_t cp437) {
  const std::string utf8 = rtl::cp437_to_utf8(std::string(1, static_cast<char>(cp437)));
  std::size_t i = 0;
  return utf8.empty()
             ? 0
             : decode_utf8(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(), i);
}

bool required(std::uint8_t c) {
  static const std::string german = "\x84\x94\x81\x8E\x99\x9A\xE1\xFD";
  return (c >= 32 && c <= 126) || german.find(static_cast<char>(c)) != std::string::npos;
}

void write_fnt(const PsfFont& f, const std::string& out_name) {
  std::vector<std::uint8_t> out = {
      'V', 'F', 'N', 'T', static_cast<std::uint8_t>(f.width), static_cast<std::uint8_t>(f.height)};
  out.resize(6 + 256, static_cast<std::uint8_t>(f.width));
  const std::size_t glyphs_at = out.size();
  out.resize(glyphs_at + 256 * f.glyph_bytes, 0);

  const auto question = f.by_char.find(U'?');
  std::string missing;
  for (int c = 32; c < 256; ++c) {
    auto found = f.by_char.find(unicode_of(static_cast<std::uint8_t>(c)));
    if (found == f.by_char.end()) {
      if (required(static_cast<std::uint8_t>(c)) || question == f.by_char.end())
        throw std::runtime_error("the font lacks code page 437 code " + std::to_string(c));
      missing += " " + std::to_string(c);
      found = question;
    }
    const auto from = f.glyphs.begin() + static_cast<std::ptrdiff_t>(found->second * f.glyph_bytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(f.glyph_bytes),
              out.begin() + static_cast<std::ptrdiff_t>(glyphs_at + c * f.glyph_bytes));
  }

  const std::string temp = out_name + ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, out_name);
  std::printf("%s: %dx%d%s%s\n", out_name.c_str(), f.width, f.height,
              missing.empty() ? "" : ", shown as ? for codes", missing.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psf_to_fnt <font.psf> <out.fnt>\n");
    return 2;
  }
  try {
    write_fnt(read_psf(argv[1]), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "psf_to_fnt: %s\n", e.what());
    return 1;
  }
  return 0;
}
