// The body form that the new-scenario editor and the body editor share: its header, its rows
// (label band at y, value field at (280, y + 21)) and how a row's value becomes text and back.
// The 2D form has no z rows; the other rows keep their places.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "rtl/number_text.h"
#include "sim/menus/menu_kit.h"

namespace sim::SIM_NS {

inline constexpr int kFormFieldX = 280;  // pixels: left edge of a row's value field
inline constexpr int kFormFieldDy = 21;  // pixels: value field below the label band's top
inline constexpr int kFormFieldW = 240;  // pixels: width of a value field
inline constexpr int kFormBandH = 20;    // pixels: height of a label band
inline constexpr int kFormX1 = 290, kFormX2 = 510;  // pixels: label bands and header
inline constexpr int kFormLabelX = 300;             // pixels

struct BodyRow {
  enum Kind { Name, Real, Colour };
  const char* label;
  int y;  // pixels: top of the label band
  Kind kind;
  real BODY::*field;  // the real shown in a Real row
  bool z;             // a third-coordinate row, absent from the 2D form
};

inline constexpr std::array<BodyRow, 9> kBodyRows = {{
    {"Name", 60, BodyRow::Name, nullptr, false},
    {"x[m]", 120, BodyRow::Real, &BODY::X, false},
    {"y[m]", 180, BodyRow::Real, &BODY::Y, false},
    {"z[m]", 240, BodyRow::Real, &BODY::Z, true},
    {"v_x[m/s]", 300, BodyRow::Real, &BODY::VX, false},
    {"v_y[m/s]", 360, BodyRow::Real, &BODY::VY, false},
    {"v_z[m/s]", 420, BodyRow::Real, &BODY::VZ, true},
    {"Masse[kg]", 480, BodyRow::Real, &BODY::MASS, false},
    {"color", 540, BodyRow::Colour, nullptr, false},
}};

// Whether the row belongs to this build's form.
constexpr bool in_form(const BodyRow& r) { return DIM == 3 || !r.z; }

// The value as the form shows it: the name, a real as number text of width 26, the colour in
// plain decimal.
inline std::string row_text(const BODY& b, const BodyRow& r) {
  switch (r.kind) {
    case BodyRow::Name: return b.NAME;
    case BodyRow::Real: return rtl::real_text(b.*r.field, 26);
    case BodyRow::Colour: return rtl::int_text(b.COLOR);
  }
  return {};
}

// Stores what the text reads as: text that is not a number gives 0; the colour keeps the low
// 16 bits of the whole number, in or out of the palette's range.
inline void store_row_text(BODY& b, const BodyRow& r, const std::string& text) {
  switch (r.kind) {
    case BodyRow::Name: b.NAME = text; break;
    case BodyRow::Real: b.*r.field = rtl::text_to_real(text); break;
    case BodyRow::Colour: b.COLOR = static_cast<std::int16_t>(rtl::text_to_int(text)); break;
  }
}

// "Objekt" and the body's number, with no blank between.
inline void draw_form_header(State& st, int n) {
  draw_band(st, kFormX1, 20, kFormX2, 40, "Objekt" + rtl::int_text(n), kFormLabelX, 20);
}

inline void draw_row_label(State& st, const BodyRow& r) {
  draw_band(st, kFormX1, r.y, kFormX2, r.y + kFormBandH, r.label, kFormLabelX, r.y);
}

// The line editor on the row's value field; the text goes back into the row when it ends,
// Enter or Esc (Esc leaves the text as it started).
inline void edit_row(State& st, BODY& b, const BodyRow& r, std::string text) {
  edit_field(st, text, r.y + kFormFieldDy, kFormFieldX);
  store_row_text(b, r, text);
}

// How both editors end: the working state, as it stands, becomes the start state; the run is
// reset and the log created anew (one that cannot be created is reported and the run goes on
// without it).
void take_edited_scenario(State& st);

}  // namespace sim::SIM_NS
