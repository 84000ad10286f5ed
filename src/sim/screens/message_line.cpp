// The message line's cells and the dialogues held in it.
#include "sim/screens/message_line.h"

#include "rtl/keys.h"
#include "rtl/number_text.h"
#include "sim/run/bounds.h"
#include "sim/screens/colours.h"
#include "sim/screens/panel_cells.h"

namespace sim::SIM_NS {

namespace {
void show_question(State& st, const char* text) {
  st.TEMP.MESSAGE = text;
  draw_message_cell(st);
}

// A check switch by its question, and on yes its limit, typed in percent.
void energy_check(State& st, boolean& on, real& limit, const char* question,
                  const char* limit_prompt) {
  on = ask(st, question);
  if (on) limit = prompt_real(st, limit_prompt, value_text(100 * limit)) / 100;
}

}  // namespace

void draw_message_cell(State& st) {
  const MessageLine& l = kMessageLine;
  draw_cell(st, l.message_x1, kLineY1, l.message_x2, kLineY2, kMessageColour, st.TEMP.MESSAGE);
}

void draw_input_cell(State& st) {
  const MessageLine& l = kMessageLine;
  draw_cell(st, l.input_x1, kLineY1, l.input_x2, kLineY2, kFieldColour, st.TEMP.INPUTTEXT);
}

const std::string& prompt(State& st, const char* text, std::string prefill) {
  const MessageLine& l = kMessageLine;
  show_question(st, text);
  st.TEMP.INPUTTEXT = std::move(prefill);
  st.kit.EDITTEXT(st.MENUFONT, st.OPTIONS.XOFFSET + l.input_x1, kLineY1, l.input_x2 - l.input_x1,
                  kInk, kFieldColour, st.TEMP.INPUTTEXT, kInputMaxLength);
  return st.TEMP.INPUTTEXT;
}

real prompt_real(State& st, const char* text, std::string prefill) {
  return rtl::text_to_real(prompt(st, text, std::move(prefill)));
}

int prompt_body(State& st, const char* text) {
  const std::int32_t k = rtl::text_to_int(prompt(st, text, ""));
  if (k >= 1 && k <= body_count(st)) return k;
  st.TEMP.MESSAGE = "not a valid object";
  return 0;
}

bool ask(State& st, const char* question) {
  show_question(st, question);
  std::uint8_t& key = st.TEMP.LASTKEY;
  do key = st.kit.READKEY();
  while (key != 'j' && key != 'n');
  return key == 'j';
}

std::string value_text(real v) { return rtl::real_text(v, 26); }

// The picture is captured before the prompt is drawn, so neither the prompt nor the name is in it.
void screenshot(State& st) {
  kit::Kit& k = st.kit;
  st.TEMP.SHOTIMAGE = k.CREATEIMAGE(0, 0, k.GETMAXX(), k.GETMAXY());
  k.CAPTUREIMAGE(0, 0, k.GETMAXX(), k.GETMAXY(), st.TEMP.SHOTIMAGE.get());
  const bool saved =
      k.SAVEIMAGEBMP(prompt(st, "enter filename:", "screen.bmp"), st.TEMP.SHOTIMAGE.get());
  k.REMOVEIMAGE(st.TEMP.SHOTIMAGE);
  st.TEMP.LASTKEY = rtl::kKeyBlank;
  st.TEMP.MESSAGE = saved ? "image saved" : "image not saved";
}

void time_check(State& st) {
  st.OPTIONS.TCHECK = ask(st, "use time-check (j/n):");
  if (st.OPTIONS.TCHECK) st.TEMP.TSTOP = prompt_real(st, "enter next time-check-stop:", "");
}

void energy_checks(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  energy_check(st, o.WCHECK, o.WLIMIT,
               "use energy-check (j/n):", "enter maximum energy-failure[%]:");
  // vlm3d puts a key that answers nothing between the two questions, so that what stands in
  // LASTKEY while the second one waits is never the first one's answer; vlm2d does not.
  if constexpr (DIM == 3) st.TEMP.LASTKEY = 'm';
  energy_check(st, o.WACTCHECK, o.WACTLIMIT,
               "use ActEnergy-check (j/n):", "enter maximum ActEnergy-failure[%]:");
  st.TEMP.MESSAGE = "energy options are changed";
}

}  // namespace sim::SIM_NS
