// The settings file: every field at the offset of its format in both directions, the time step
// kept through DTCONST, and the files a load refuses or a save cannot write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record_files_support.h"
#include "rtl/io_error.h"
#include "sim/run/file_layouts.h"
#include "sim/run/record_files.h"
#include "support/fixture.h"

using namespace sim::SIM_NS;
using namespace record_files_support;
namespace fs = std::filesystem;

namespace {

// The record ends with DTCONST, a ten-byte extended: it starts at 2254 in the three-dimensional
// file, giving 2254 + 10 = 2264, and at 2184 in the other, giving 2194.
const std::size_t kSize = DIM == 3 ? 2264 : 2194;

// Every field a value of its own: int16 0x100 + k, int32 0x10000 + k, booleans k, reals k + 0.5.
void set_distinct(OPTIONSREC& o) {
  o.RESOLUTION = 0x101, o.NUMOBJ = 0x102, o.LOGSPERSEC = 3.5L;
  real v = 4.5L;
  // v moves on by three with each point, so the coordinates run from 4.5 to 12.5 in steps of one,
  // as the slots at 14 to 94 expect.
  for (POINT3& p : o.REFPOINTS) p = {v, v + 1, v + 2}, v += 3;
  o.STOPPED = 13, o.PANEL = 14, o.LOGON = 15, o.WCHECK = 16, o.WACTCHECK = 17, o.KEEPCACHE = 18;
  o.TCHECK = 19, o.LOGEASY = 20, o.QUIT = 21, o.STARTED = 22, o.SPECIALINPUT = 23, o.LOGALL = 24;
  o.ALLPIXEL = 25;
  o.CACHESIZE = 0x1001A, o.SHOWCYCLE = 0x1001B, o.PIXELSTEPS = 0x1001C, o.LOGSTEPS = 0x1001D;
  o.WACTLIMIT = 30.5L, o.WLIMIT = 31.5L, o.ANGLE = 32.5L, o.ZOOM = 33.5L, o.MOVESTEP = 34.5L;
  o.TURNSTEP = 35.5L, o.PIXELSPERSEC = 36.5L;
  o.BGCOLOR = 0x125, o.XOFFSET = 0x126, o.INFOOBJ = 0x127, o.SCREENW = 0x128, o.SCREENH = 0x129;
  // The byte 0x81 lies outside ASCII, so the name also shows that such characters pass through
  // unchanged. The space behind it is needed: a digit directly after \x81 would be read as part of
  // the escape.
  o.LOGNAME = "log \x81 42.txt";
  o.DTMODE = 0x12B, o.TPROR = 44.5L, o.TPROR2 = 45.5L, o.TMULTIA = 46.5L, o.DTCONST = 47.5L;
}

// Where the format puts those values.
std::vector<Slot> distinct_slots() {
  // clang-format off
  if constexpr (DIM == 3) {
    // ZOOM's 33.5 has no slot here. Bytes 104, 110 and 119 belong to no field, and expect_image
    // demands zeros there. NUMOBJ has to stay second in both lists, because with_numobj finds it
    // by index.
    return {{0, Kind::I16, 0x101},     {2, Kind::I16, 0x102},     {4, Kind::Ext, 3.5L},
            {14, Kind::Ext, 4.5L},     {24, Kind::Ext, 5.5L},     {34, Kind::Ext, 6.5L},
            {44, Kind::Ext, 7.5L},     {54, Kind::Ext, 8.5L},     {64, Kind::Ext, 9.5L},
            {74, Kind::Ext, 10.5L},    {84, Kind::Ext, 11.5L},    {94, Kind::Ext, 12.5L},
            {105, Kind::Bool, 13},     {106, Kind::Bool, 14},     {107, Kind::Bool, 15},
            {108, Kind::Bool, 16},     {109, Kind::Bool, 17},     {111, Kind::Bool, 18},
            {112, Kind::Bool, 19},     {113, Kind::Bool, 20},     {114, Kind::Bool, 21},
            {115, Kind::Bool, 22},     {116, Kind::Bool, 23},     {117, Kind::Bool, 24},
            {118, Kind::Bool, 25},     {120, Kind::I32, 0x1001A}, {124, Kind::I32, 0x1001B},
            {128, Kind::I32, 0x1001C}, {132, Kind::I32, 0x1001D}, {136, Kind::Ext, 30.5L},
            {146, Kind::Ext, 31.5L},   {156, Kind::Ext, 32.5L},   {166, Kind::Ext, 34.5L},
            {176, Kind::Ext, 35.5L},   {186, Kind::Ext, 36.5L},   {196, Kind::I16, 0x125},
            {198, Kind::I16, 0x126},   {200, Kind::I16, 0x127},   {202, Kind::I16, 0x128},
            {204, Kind::I16, 0x129},   {250, Kind::Str, 0, "log \x81 42.txt"},
            {2222, Kind::I16, 0x12B},  {2224, Kind::Ext, 44.5L},  {2234, Kind::Ext, 45.5L},
            {2244, Kind::Ext, 46.5L},  {2254, Kind::Ext, 47.5L}};
  } else {
    // The flags do not follow the numbering of set_distinct here: LOGALL's 24 stands at 23, right
    // behind TCHECK's 19, and LOGEASY's 20 comes last at 28. As each flag has its own number, two
    // swapped ones would show. The reference points, KEEPCACHE and ANGLE have no slot.
    return {{0, Kind::I16, 0x101},    {2, Kind::I16, 0x102},    {4, Kind::Ext, 3.5L},
            {15, Kind::Bool, 13},     {16, Kind::Bool, 14},     {17, Kind::Bool, 15},
            {18, Kind::Bool, 16},     {19, Kind::Bool, 17},     {22, Kind::Bool, 19},
            {23, Kind::Bool, 24},     {24, Kind::Bool, 22},     {25, Kind::Bool, 21},
            {26, Kind::Bool, 25},     {27, Kind::Bool, 23},     {28, Kind::Bool, 20},
            {30, Kind::I32, 0x1001A}, {34, Kind::I32, 0x1001B}, {38, Kind::I32, 0x1001C},
            {42, Kind::I32, 0x1001D}, {46, Kind::Ext, 30.5L},   {56, Kind::Ext, 31.5L},
            {66, Kind::Ext, 33.5L},   {96, Kind::Ext, 34.5L},   {106, Kind::Ext, 35.5L},
            {116, Kind::Ext, 36.5L},  {126, Kind::I16, 0x125},  {128, Kind::I16, 0x126},
            {130, Kind::I16, 0x127},  {132, Kind::I16, 0x128},  {134, Kind::I16, 0x129},
            {180, Kind::Str, 0, "log \x81 42.txt"},
            {2152, Kind::I16, 0x12B}, {2154, Kind::Ext, 44.5L}, {2164, Kind::Ext, 45.5L},
            {2174, Kind::Ext, 46.5L}, {2184, Kind::Ext, 47.5L}};
  }
  // clang-format on
}

// Every field this build's file holds, by name.
std::vector<long double> stored_values(const OPTIONSREC& o) {
  // Widening to long double lets one vector comparison cover integers, flags and reals. LOGNAME is
  // text and is left out, so the tests compare it separately.
  std::vector<long double> v;
  const auto add = [&](auto... x) { (v.push_back(static_cast<long double>(x)), ...); };
  add(o.RESOLUTION, o.NUMOBJ, o.LOGSPERSEC);
  // A load leaves fields outside the build's file as they were, so they must stay out of the
  // comparison: ZOOM, for one, would stand at 7 against an expected 33.5 in three dimensions.
  if constexpr (DIM == 3) {
    for (const POINT3& p : o.REFPOINTS) add(p.X, p.Y, p.Z);
    add(o.KEEPCACHE, o.ANGLE);
  } else {
    add(o.ZOOM);
  }
  add(o.STOPPED, o.PANEL, o.LOGON, o.WCHECK, o.WACTCHECK, o.TCHECK, o.LOGEASY, o.QUIT, o.STARTED,
      o.SPECIALINPUT, o.LOGALL, o.ALLPIXEL, o.CACHESIZE, o.SHOWCYCLE, o.PIXELSTEPS, o.LOGSTEPS,
      o.WACTLIMIT, o.WLIMIT, o.MOVESTEP, o.TURNSTEP, o.PIXELSPERSEC, o.BGCOLOR, o.XOFFSET,
      o.INFOOBJ, o.SCREENW, o.SCREENH, o.DTMODE, o.TPROR, o.TPROR2, o.TMULTIA, o.DTCONST);
  return v;
}

// The first `size` bytes of the distinct record.
Bytes cut_image(std::size_t size) {
  Bytes b = image(kSize, distinct_slots());
  b.resize(size);
  return b;
}

// The list is taken by value, so the caller's slots keep their own count.
std::vector<Slot> with_numobj(std::vector<Slot> slots, int numobj) {
  slots[1].value = numobj;
  return slots;
}

// Uses the program's own layout, LOGNAME included, to compare settings before and after a load. It
// proves nothing about offsets; the handwritten slots do that.
Bytes options_image(OPTIONSREC& o) {
  Bytes b(kSize);
  put_record(settings_layout(), o, b.data());
  return b;
}

struct SettingsFile : ::testing::Test, testing_support::FolderWorld {};

}  // namespace

TEST_F(SettingsFile, SaveWritesEveryFieldAtItsOffsetWithDtAsDtconst) {
  set_distinct(st.OPTIONS);
  // DTCONST starts out different from DT, so 47.5 in the record and in the file can only have come
  // from DT.
  st.OPTIONS.DTCONST = 99;
  st.TEMP.DT = 47.5L;
  save_settings(st, "s.in");
  EXPECT_EQ(st.OPTIONS.DTCONST, 47.5L);
  expect_image(read_bytes("s.in"), kSize, distinct_slots());
}

// Reserved regions and the bytes behind the name's length are filled with 0xEE: the load
// ignores them, the next save writes zeros there.
TEST_F(SettingsFile, LoadTakesEveryFieldFromItsOffsetAndDtFromDtconst) {
  write_bytes("s.in", image(kSize, distinct_slots(), 0xEE));
  // None of these equals the value in set_distinct (33.5, 32.5 and 18), so a field that was kept
  // can be told from one that was loaded.
  st.OPTIONS.ZOOM = 7, st.OPTIONS.ANGLE = 8, st.OPTIONS.KEEPCACHE = 9;
  load_settings(st, "s.in");
  OPTIONSREC expected;
  set_distinct(expected);
  // The flags are compared by number, 13 to 25, so a load that turned each nonzero byte into 1
  // would fail here.
  EXPECT_EQ(stored_values(st.OPTIONS), stored_values(expected));
  EXPECT_EQ(st.TEMP.DT, 47.5L);
  EXPECT_EQ(st.OPTIONS.LOGNAME, "log \x81 42.txt");
  if constexpr (DIM == 3) {
    EXPECT_EQ(st.OPTIONS.ZOOM, 7);  // not in this build's file
  } else {
    EXPECT_EQ(st.OPTIONS.ANGLE, 8);
    EXPECT_EQ(st.OPTIONS.KEEPCACHE, 9);
  }
  save_settings(st, "t.in");
  expect_image(read_bytes("t.in"), kSize, distinct_slots());
}

TEST_F(SettingsFile, BytesBeyondTheRecordAreNotRead) {
  write_bytes("s.in", image(kSize + 100, distinct_slots(), 0xEE));
  load_settings(st, "s.in");
  // DTCONST is the record's last field, so its value shows that the record was read from the front
  // of the longer file.
  EXPECT_EQ(st.OPTIONS.DTCONST, 47.5L);
}

TEST_F(SettingsFile, BodyCountsAtTheBoundsAreAccepted) {
  for (int numobj : {1, 1000}) {
    write_bytes("s.in", image(kSize, with_numobj(distinct_slots(), numobj)));
    load_settings(st, "s.in");
    EXPECT_EQ(st.OPTIONS.NUMOBJ, numobj);
  }
}

// The menu's load refuses every case; the start-up's only the short files, as it replaces
// NUMOBJ straight after.
TEST_F(SettingsFile, RefusedFilesLeaveTheSettingsAsTheyWere) {
  struct Case {
    Bytes file;
    std::string count;  // the reason names it
    bool refused_at_start;
  };
  // The first file lacks just the last byte of DTCONST. Every other field is complete, so a load
  // that copied fields before checking the size would be caught.
  const std::vector<Case> cases = {
      {cut_image(kSize - 1), std::to_string(kSize - 1), true},
      {{}, "0 bytes", true},
      {image(kSize, with_numobj(distinct_slots(), 0)), "NUMOBJ 0", false},
      {image(kSize, with_numobj(distinct_slots(), 1001)), "NUMOBJ 1001", false},
      {image(kSize, with_numobj(distinct_slots(), -3)), "NUMOBJ -3", false},
  };
  using Load = void (*)(State&, const std::string&);
  // Both functions must be declared in either build, since a plain conditional compiles both arms.
  const Load menu_load = DIM == 3 ? LOADIN3 : LOADINI;
  st.OPTIONS.NUMOBJ = 10;
  // These values differ from those in the files (count 0x102, the log name, DT 47.5), so even a
  // partial load would show.
  st.OPTIONS.LOGNAME = "keep.log";
  st.TEMP.DT = 3600;
  // Taken once for all cases, so a refusal must also leave nothing behind for the next one.
  const Bytes before = options_image(st.OPTIONS);
  for (const Case& c : cases) {
    write_bytes("s.in", c.file);
    for (const Load load : {menu_load, &load_start_settings}) {
      // The start-up load accepts the files with a bad count; the next test covers that.
      if (load != menu_load && !c.refused_at_start) continue;
      try {
        load(st, "s.in");
        ADD_FAILURE() << "accepted a file that should be refused: " << c.count;
      } catch (const rtl::IoError& e) {
        EXPECT_EQ(e.code(), 100);
        EXPECT_NE(e.reason().find(c.count), std::string::npos) << e.reason();
      }
      EXPECT_EQ(options_image(st.OPTIONS), before) << c.count;
      EXPECT_EQ(st.TEMP.DT, 3600);
    }
  }
}

TEST_F(SettingsFile, TheStartUpLoadTakesAnyBodyCountAsStored) {
  for (int numobj : {0, 1001, -3}) {
    write_bytes("s.in", image(kSize, with_numobj(distinct_slots(), numobj)));
    load_start_settings(st, "s.in");
    OPTIONSREC expected;
    set_distinct(expected);
    expected.NUMOBJ = static_cast<std::int16_t>(numobj);
    EXPECT_EQ(stored_values(st.OPTIONS), stored_values(expected)) << numobj;
    EXPECT_EQ(st.OPTIONS.LOGNAME, "log \x81 42.txt");
    EXPECT_EQ(st.TEMP.DT, 47.5L);
  }
}

TEST_F(SettingsFile, MissingAndEmptyNamesAreNotFound) {
  for (const std::string name : {"none.in", ""}) {
    try {
      load_settings(st, name);
      ADD_FAILURE() << "loaded '" << name << "'";
    } catch (const rtl::IoError& e) {
      EXPECT_EQ(e.code(), 2);
    }
  }
  try {
    save_settings(st, "");
    ADD_FAILURE() << "saved under the empty name";
  } catch (const rtl::IoError& e) {
    EXPECT_EQ(e.code(), 2);
  }
}

TEST_F(SettingsFile, SaveIntoAMissingFolderOrOntoAFolderFails) {
  // The folder is left empty on purpose: a save that first removed its target could delete an
  // empty folder without an error.
  fs::create_directory("folder.in");
  for (const auto& [name, code] : {std::pair{"missing/s.in", 3}, std::pair{"folder.in", 5}}) {
    try {
      save_settings(st, name);
      ADD_FAILURE() << "saved " << name;
    } catch (const rtl::IoError& e) {
      EXPECT_EQ(e.code(), code) << name;
    }
  }
  EXPECT_TRUE(fs::is_directory("folder.in"));
  EXPECT_TRUE(fs::is_empty("folder.in"));
  EXPECT_FALSE(fs::exists("missing"));
}

// A write cut short (here by a file-size limit) must not touch the file that was there.
TEST_F(SettingsFile, SaveCutShortLeavesTheOldFileIntact) {
  set_distinct(st.OPTIONS);
  st.TEMP.DT = 47.5L;
  save_settings(st, "s.in");
  const Bytes old = read_bytes("s.in");
  // The second save must carry different values, or an overwritten file would look like the old
  // one.
  st.OPTIONS.NUMOBJ = 5;
  st.TEMP.DT = 1;

  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // 1000 bytes is less than either record size, so the write cannot finish. Only the soft limit is
  // lowered, which lets the process raise it again afterwards.
  small.rlim_cur = 1000;
  // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit returns
  // an error that save_settings can report.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  int code = 0;
  try {
    save_settings(st, "s.in");
  } catch (const rtl::IoError& e) {
    code = e.code();
  }
  // The limit is lifted before the signal handler returns, and both before the checks, which may
  // themselves write output.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_EQ(code, 101);
  EXPECT_EQ(read_bytes("s.in"), old);
  // One entry means that s.in is alone in the folder: the failed save left no partial file beside
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}
