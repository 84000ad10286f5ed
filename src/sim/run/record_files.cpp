// Settings, scenario and cache files. A load reads as much of the file as it can use and checks it
// before it changes any record, so a refused file leaves the run as it was; a save goes through the
// atomic write, so a failed save leaves the old file in place.
#include "sim/run/record_files.h"

#include <cstdint>
#include <string>
#include <vector>

#include "rtl/files.h"
#include "rtl/io_error.h"
#include "sim/program_interface.h"
#include "sim/run/bounds.h"
#include "sim/run/file_layouts.h"
#include "sim/run/trail_ring.h"
#include "sim/view/view_frame.h"

namespace sim::SIM_NS {
namespace {

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
  throw rtl::IoError(rtl::kReadPastEnd, name, reason);
}

std::string accepted_bodies() { return "; 1 to " + std::to_string(MAXOBJ) + " are accepted"; }

// The start state refreshed from the working state, both taken back to the absolute frame.
void refresh_start_state(State& st, BODY& b) {
#if VLM_DIM == 3
  RELATIVTOABSOLUT(st, b.X, b.Y, b.Z, b.X0, b.Y0, b.Z0);
  real vx = b.VX, vy = b.VY, vz = b.VZ;
  TURNBACK(st, vx, vy, vz);
  b.VX0 = vx;
  b.VY0 = vy;
  b.VZ0 = vz;
#else
  RELATIVTOABSOLUT(st, b.X, b.Y, b.X0, b.Y0);
  real vx = b.VX, vy = b.VY;
  TURN(vx, vy, -st.TEMP.VIEWANGLE);
  b.VX0 = vx;
  b.VY0 = vy;
#endif
}

POINT absolute_point(State& st, const POINT& c) {
  POINT a;
#if VLM_DIM == 3
  RELATIVTOABSOLUT(st, c.X, c.Y, c.Z, a.X, a.Y, a.Z);
#else
  RELATIVTOABSOLUT(st, c.X, c.Y, a.X, a.Y);
#endif
  return a;
}

// Bytes beyond the first record are not read. The regions of the fonts, the log and the file
// objects carry nothing: those objects live outside OPTIONS and stay as they are.
void read_settings(State& st, const std::string& name, bool check_numobj) {
  const auto table = settings_layout();
  const std::size_t size = record_size(table);
  const Bytes bytes = rtl::read_file(name, size);
  if (bytes.size() < size) {
    refuse(name, "settings file of " + std::to_string(bytes.size()) +
                     " bytes is shorter than one record of " + std::to_string(size));
  }
  OPTIONSREC loaded = st.OPTIONS;
  get_record(table, bytes.data(), loaded);
  if (check_numobj && (loaded.NUMOBJ < 1 || loaded.NUMOBJ > MAXOBJ)) {
    refuse(name, "settings file holds NUMOBJ " + std::to_string(loaded.NUMOBJ) + accepted_bodies());
  }
  st.OPTIONS = std::move(loaded);
  st.TEMP.DT = st.OPTIONS.DTCONST;
}

}  // namespace

void save_settings(State& st, const std::string& name) {
  st.OPTIONS.DTCONST = st.TEMP.DT;
  const auto table = settings_layout();
  Bytes bytes(record_size(table));
  put_record(table, st.OPTIONS, bytes.data());
  rtl::write_file_atomic(name, bytes);
}

void load_settings(State& st, const std::string& name) { read_settings(st, name, true); }

void load_start_settings(State& st, const std::string& name) { read_settings(st, name, false); }

// The bodies in memory keep the refreshed start state, so the next INIT begins from the save.
void save_scenario(State& st, const std::string& name) {
  const int n = body_count(st);
  for (int i = 1; i <= n; ++i) {
    st.TEMP.LOOPI = static_cast<std::int16_t>(i);
    refresh_start_state(st, st.OBJECTS[i]);
  }
  const auto table = body_layout();
  const std::size_t size = record_size(table);
  Bytes bytes(size * static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) put_record(table, st.OBJECTS[i], bytes.data() + size * (i - 1));
  rtl::write_file_atomic(name, bytes);
}

// A trailing part of a record is not read; bodies above the new count keep what they held.
// One record past the table is enough to tell a file that holds too many.
void load_scenario(State& st, const std::string& name) {
  const auto table = body_layout();
  const std::size_t size = record_size(table);
  const std::size_t most = static_cast<std::size_t>(MAXOBJ);
  const Bytes bytes = rtl::read_file(name, size * (most + 1));
  const std::size_t n = bytes.size() / size;
  if (n < 1 || n > most) {
    const std::string count = n > most ? "more than " + std::to_string(most) : std::to_string(n);
    refuse(name, "scenario file holds " + count + " whole records of " + std::to_string(size) +
                     " bytes" + accepted_bodies());
  }
  for (std::size_t i = 1; i <= n; ++i)
    get_record(table, bytes.data() + size * (i - 1), st.OBJECTS[i]);
  st.OPTIONS.NUMOBJ = static_cast<std::int16_t>(n);
}

// Oldest point first: entries CACHEPOS..CACHESIZE, then 1..CACHEPOS − 1. A CACHEPOS outside
// the ring (CACHESIZE + 1 after a full round) starts at entry 1.
void save_cache(State& st, const std::string& name) {
  const std::int32_t n = ring_size(st);
  const std::int32_t first =
      (st.TEMP.CACHEPOS >= 1 && st.TEMP.CACHEPOS <= n) ? st.TEMP.CACHEPOS : 1;
  const auto table = point_layout();
  const std::size_t size = record_size(table);
  Bytes bytes(size * static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    POINT p = absolute_point(st, st.CACHE[(first - 1 + k) % n + 1]);
    put_record(table, p, bytes.data() + size * k);
  }
  rtl::write_file_atomic(name, bytes);
}

// The ring length of the current body count, as stored, without conversion; CACHEPOS is not
// touched and further points of a longer file are not read.
void load_cache(State& st, const std::string& name) {
  const std::int32_t n = cache_size(body_count(st));
  const auto table = point_layout();
  const std::size_t size = record_size(table);
  const std::size_t needed = size * static_cast<std::size_t>(n);
  const Bytes bytes = rtl::read_file(name, needed);
  if (bytes.size() < needed) {
    refuse(name, "cache file holds " + std::to_string(bytes.size() / size) + " whole points; " +
                     std::to_string(n) + " are needed");
  }
  for (std::int32_t i = 1; i <= n; ++i)
    get_record(table, bytes.data() + size * (i - 1), st.CACHE[i]);
}

}  // namespace sim::SIM_NS
