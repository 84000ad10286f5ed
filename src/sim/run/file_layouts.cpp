// The file layouts of both programs. Each build uses the tables of its own dimension; the
// record sizes are 2264, 436 and 30 bytes for three coordinates, 2194, 386 and 20 for two.
#include "sim/run/file_layouts.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace sim::SIM_NS {
namespace {

// The type of the returned member picks the alternative of `Field::at`, so the table never states
// a field's width: an `int16_t` member becomes 2 bytes in the file, a `real` 10. A member whose
// type is not among those alternatives does not compile.
template <class Rec, class Get>
constexpr Field<Rec> field(int offset, const char* name, Get get) {
  using T = std::remove_reference_t<decltype(get(std::declval<Rec&>()))>;
  // The lambda must capture nothing, since only then does it convert to the plain function pointer
  // that the variant stores.
  T& (*at)(Rec&) = get;
  return {offset, name, at};
}

// Names no member of the record: on writing, `width` bytes are zeroed, and on reading they are
// skipped.
template <class Rec>
constexpr Field<Rec> reserved(int offset, int width) {
  return {offset, "reserved", Reserved{width}};
}

// One table row: the offset and the field of the record type `Rec` in scope.
// clang-format off
#define AT(offset, member) field<Rec>(offset, #member, [](Rec& r) -> auto& { return r.member; })
// clang-format on

template <class Rec>
std::span<const Field<Rec>> point_table() {
  // In a template the branch not taken is never instantiated, so a `Rec` without a Z still
  // compiles. The tables are static because the returned span only points at them.
  if constexpr (std::is_same_v<Rec, POINT3>) {
    static constexpr Field<Rec> t[] = {AT(0, X), AT(10, Y), AT(20, Z)};
    return t;
  } else {
    static constexpr Field<Rec> t[] = {AT(0, X), AT(10, Y)};
    return t;
  }
}

// From TURNSTEP on, both builds store the same fields in the same order; `base` is where
// TURNSTEP stands.
constexpr auto settings_tail(int base) {
  using Rec = OPTIONSREC;
  // DTCONST must stay last, because `record_size` takes the end of the last entry: base + 2078 +
  // 10 gives 2264 for base 176 and 2194 for base 106.
  return std::array{
      AT(base, TURNSTEP),
      AT(base + 10, PIXELSPERSEC),
      AT(base + 20, BGCOLOR),
      AT(base + 22, XOFFSET),
      AT(base + 24, INFOOBJ),
      AT(base + 26, SCREENW),
      AT(base + 28, SCREENH),
      reserved<Rec>(base + 30, 22),  // MENUFONT
      reserved<Rec>(base + 52, 22),  // TITLEFONT
      AT(base + 74, LOGNAME),
      reserved<Rec>(base + 330, 572),  // LOGTEXT
      reserved<Rec>(base + 902, 512),
      reserved<Rec>(base + 1414, 316),  // SCENFILE
      reserved<Rec>(base + 1730, 316),  // CACHEFILE
      AT(base + 2046, DTMODE),
      AT(base + 2048, TPROR),
      AT(base + 2058, TPROR2),
      AT(base + 2068, TMULTIA),
      AT(base + 2078, DTCONST),
  };
}

// Concatenates at compile time and builds each element in place, so `T` needs no default
// constructor.
template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> joined(const std::array<T, N>& a, const std::array<T, M>& b) {
  const auto pick = [&]<std::size_t... I>(std::index_sequence<I...>) {
    // With N = 2 and M = 3, indices 0 and 1 read `a`, and 2 to 4 read `b[0]` to `b[2]`. The
    // condition keeps `I - N` from being evaluated where it would wrap below zero.
    return std::array<T, N + M>{(I < N ? a[I] : b[I - N])...};
  };
  return pick(std::make_index_sequence<N + M>{});
}

}  // namespace

std::span<const Field<OPTIONSREC>> settings_layout() {
  using Rec = OPTIONSREC;
  // The head ends where the tail begins: MOVESTEP at 166 is 10 bytes wide, hence 176. A width
  // changed here moves every later offset and the tail's base.
  static constexpr auto three = joined(
      std::array{
          AT(0, RESOLUTION),      AT(2, NUMOBJ),          AT(4, LOGSPERSEC),
          AT(14, REFPOINTS[0].X), AT(24, REFPOINTS[0].Y), AT(34, REFPOINTS[0].Z),
          AT(44, REFPOINTS[1].X), AT(54, REFPOINTS[1].Y), AT(64, REFPOINTS[1].Z),
          AT(74, REFPOINTS[2].X), AT(84, REFPOINTS[2].Y), AT(94, REFPOINTS[2].Z),
          reserved<Rec>(104, 1),  AT(105, STOPPED),       AT(106, PANEL),
          AT(107, LOGON),         AT(108, WCHECK),        AT(109, WACTCHECK),
          reserved<Rec>(110, 1),  AT(111, KEEPCACHE),     AT(112, TCHECK),
          AT(113, LOGEASY),       AT(114, QUIT),          AT(115, STARTED),
          AT(116, SPECIALINPUT),  AT(117, LOGALL),        AT(118, ALLPIXEL),
          reserved<Rec>(119, 1),  AT(120, CACHESIZE),     AT(124, SHOWCYCLE),
          AT(128, PIXELSTEPS),    AT(132, LOGSTEPS),      AT(136, WACTLIMIT),
          AT(146, WLIMIT),        AT(156, ANGLE),         AT(166, MOVESTEP),
      },
      settings_tail(176));
  // Not the other table with z removed: the flags stand in another order (STARTED before QUIT
  // here) and ZOOM is stored but ANGLE is not. MOVESTEP ends at 96 + 10 = 106, the tail's base.
  static constexpr auto two = joined(
      std::array{
          AT(0, RESOLUTION),  AT(2, NUMOBJ),         AT(4, LOGSPERSEC), reserved<Rec>(14, 1),
          AT(15, STOPPED),    AT(16, PANEL),         AT(17, LOGON),     AT(18, WCHECK),
          AT(19, WACTCHECK),  reserved<Rec>(20, 2),  AT(22, TCHECK),    AT(23, LOGALL),
          AT(24, STARTED),    AT(25, QUIT),          AT(26, ALLPIXEL),  AT(27, SPECIALINPUT),
          AT(28, LOGEASY),    reserved<Rec>(29, 1),  AT(30, CACHESIZE), AT(34, SHOWCYCLE),
          AT(38, PIXELSTEPS), AT(42, LOGSTEPS),      AT(46, WACTLIMIT), AT(56, WLIMIT),
          AT(66, ZOOM),       reserved<Rec>(76, 20), AT(96, MOVESTEP),
      },
      settings_tail(106));
  // Outside a template both branches and both tables are compiled, so OPTIONSREC needs every
  // member named in either one, whatever the dimension.
  if constexpr (DIM == 3) {
    return three;
  } else {
    return two;
  }
}

std::span<const Field<BODY>> body_layout() {
  using Rec = BODY;
  static constexpr Field<Rec> three[] = {
      AT(0, NAME), AT(256, VX),    AT(266, VY),  AT(276, VZ),  AT(286, MASS), AT(296, AX),
      AT(306, AY), AT(316, AZ),    AT(326, X),   AT(336, Y),   AT(346, Z),    AT(356, SX),
      AT(360, SY), AT(364, COLOR), AT(366, AUX), AT(376, VX0), AT(386, VY0),  AT(396, VZ0),
      AT(406, X0), AT(416, Y0),    AT(426, Z0),
  };
  // Without z entries, reading a record leaves the z members of BODY as they were. Y0 at 376 ends
  // the record at 386 bytes.
  static constexpr Field<Rec> two[] = {
      AT(0, NAME),  AT(256, VX),  AT(266, VY), AT(276, MASS), AT(286, AX),    AT(296, AY),
      AT(306, X),   AT(316, Y),   AT(326, SX), AT(330, SY),   AT(334, COLOR), AT(336, AUX),
      AT(346, VX0), AT(356, VY0), AT(366, X0), AT(376, Y0),
  };
  if constexpr (DIM == 3) {
    return three;
  } else {
    return two;
  }
}

std::span<const Field<POINT>> point_layout() { return point_table<POINT>(); }

#undef AT

}  // namespace sim::SIM_NS
