// The message line's cells and the dialogues held in it.
#include "vlm2d/message_line.h"

#include "rtl/numtext.h"
#include "sim/physics.h"
#include "vlm2d/cells.h"

namespace sim::SIM_NS {

namespace {
constexpr std::uint8_t kBlank = ' ';

// MESSAGE is set before the draw because the cell takes its text from there. The question stays in
// MESSAGE after the answer until something else is stored.
void show_question(State& st, const MessageLine& line, const char* text) {
  st.TEMP.MESSAGE = text;
  draw_message_cell(st, line);
}

// A check switch by its question, and on yes its limit, typed in percent.
void energy_check(State& st, const MessageLine& line, boolean& on, real& limit,
                  const char* question, const char* limit_prompt) {
  // The switch is stored before the limit is asked for; on 'n' the old limit is kept for the next
  // time the check is turned on.
  on = ask(st, line, question);
  // The limit is held as a fraction and shown in percent: 0.05 is offered as 5, and an answer of 5
  // is stored as 0.05 again.
  if (on) limit = prompt_real(st, line, limit_prompt, value_text(100 * limit)) / 100;
}

}  // namespace

void draw_message_cell(State& st, const MessageLine& line) {
  draw_cell(st, line.message_x1, kLineY1, line.message_x2, kLineY2, kMessageColour, st.TEMP.MESSAGE);
}

void draw_input_cell(State& st, const MessageLine& line) {
  draw_cell(st, line.input_x1, kLineY1, line.input_x2, kLineY2, kInputColour, st.TEMP.INPUTTEXT);
}

// The result refers to INPUTTEXT itself, so the next prompt overwrites it; a caller that needs the
// text longer has to copy it.
const std::string& prompt(State& st, const MessageLine& line, const char* text, std::string prefill) {
  show_question(st, line, text);
  st.TEMP.INPUTTEXT = std::move(prefill);
  st.kit.EDITTEXT(st.MENUFONT, st.OPTIONS.XOFFSET + line.input_x1, kLineY1,
                  line.input_x2 - line.input_x1, 0, kInputColour, st.TEMP.INPUTTEXT, kInputMaxLength);
  return st.TEMP.INPUTTEXT;
}

real prompt_real(State& st, const MessageLine& line, const char* text, std::string prefill) {
  return rtl::text_to_real(prompt(st, line, text, std::move(prefill)));
}

int prompt_body(State& st, const MessageLine& line, const char* text) {
  const std::int32_t k = rtl::text_to_int(prompt(st, line, text, ""));
  // Bodies count from 1, which leaves 0 free to mean that none was chosen.
  if (k >= 1 && k <= st.OPTIONS.NUMOBJ) return k;
  st.TEMP.MESSAGE = "not a valid object";
  return 0;
}

bool ask(State& st, const MessageLine& line, const char* question) {
  show_question(st, line, question);
  std::uint8_t& key = st.TEMP.LASTKEY;
  // Nothing else runs while this loop waits. As key refers to LASTKEY, the accepted 'j' or 'n' is
  // still there after the return.
  do key = st.kit.READKEY(); while (key != 'j' && key != 'n');
  return key == 'j';
}

std::string value_text(real v) { return rtl::real_text(v, 26); }

// The picture is captured before the prompt is drawn, so neither the prompt nor the name is in it.
void screenshot(State& st, const MessageLine& line) {
  kit::Kit& k = st.kit;
  st.TEMP.SHOTIMAGE = k.CREATEIMAGE(0, 0, k.GETMAXX(), k.GETMAXY());
  k.CAPTUREIMAGE(0, 0, k.GETMAXX(), k.GETMAXY(), st.TEMP.SHOTIMAGE.get());
  // The prompt is an argument of the save, so the name is complete before saving starts.
  const bool saved =
      k.SAVEIMAGEBMP(prompt(st, line, "enter filename:", "screen.bmp"), st.TEMP.SHOTIMAGE.get());
  // The image is released whether or not the save succeeded.
  k.REMOVEIMAGE(st.TEMP.SHOTIMAGE);
  st.TEMP.LASTKEY = kBlank;
  // Set last, because the prompt has left its own question in MESSAGE.
  st.TEMP.MESSAGE = saved ? "image saved" : "image not saved";
}

void time_check(State& st, const MessageLine& line) {
  st.OPTIONS.TCHECK = ask(st, line, "use time-check (j/n):");
  // On 'n' TSTOP keeps its earlier value.
  if (st.OPTIONS.TCHECK) st.TEMP.TSTOP = prompt_real(st, line, "enter next time-check-stop:", "");
}

void energy_checks(State& st, const MessageLine& line) {
  OPTIONSREC& o = st.OPTIONS;
  energy_check(st, line, o.WCHECK, o.WLIMIT, "use energy-check (j/n):",
               "enter maximum energy-failure[%]:");
  energy_check(st, line, o.WACTCHECK, o.WACTLIMIT, "use ActEnergy-check (j/n):",
               "enter maximum ActEnergy-failure[%]:");
  st.TEMP.MESSAGE = "energy options are changed";
}

void switch_log(State& st) {
  OPTIONSREC& o = st.OPTIONS;
  o.LOGON = o.LOGON ? 0 : 1;
  // Worked out anew at each switch, on or off, so that the step count follows the current DT and
  // LOGSPERSEC.
  o.LOGSTEPS = cadence_steps(o.LOGSPERSEC, st.TEMP.DT);
  // A count left from an earlier logging period would otherwise shorten or upset the first
  // interval.
  st.TEMP.LOGCOUNT = 1;
  st.TEMP.MESSAGE = o.LOGON ? "logfile on" : "logfile off";
  st.TEMP.LASTKEY = kBlank;
}

}  // namespace sim::SIM_NS
