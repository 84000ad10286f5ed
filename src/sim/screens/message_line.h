// The message line below the panel and the dialogues the keys hold in it: a message cell that
// shows MESSAGE (a prompt, a question or the last event) and an input cell in which prompts
// are answered, both from y 80 to 100. Each program places the two cells its own way.
#pragma once
#include <string>

#include "sim/run/state.h"

namespace sim::SIM_NS {

struct MessageLine {
  int message_x1, message_x2;  // pixels, before XOFFSET
  int input_x1, input_x2;      // pixels, before XOFFSET
};

// vlm3d's cells span the six-column panel; vlm2d's sit under its five columns.
inline constexpr MessageLine kMessageLine =
    DIM == 3 ? MessageLine{10, 333, 467, 790} : MessageLine{45, 380, 420, 755};

inline constexpr int kLineY1 = 80, kLineY2 = 100;  // pixels
inline constexpr int kInputMaxLength = 30;         // characters

void draw_message_cell(State& st);
void draw_input_cell(State& st);

// The prompt's text in the message cell, the answer edited in the input cell from `prefill`.
// Enter keeps what was typed, Esc the pre-fill; either way the text is the answer.
const std::string& prompt(State& st, const char* text, std::string prefill);
// The answer as a real; text that is not a number gives 0.
real prompt_real(State& st, const char* text, std::string prefill);
// A body number typed at the prompt, or 0 with "not a valid object" when it names no body.
int prompt_body(State& st, const char* text);
// Only a lower-case j or n answers; every other key is read into LASTKEY and ignored.
bool ask(State& st, const char* question);

// A pre-filled value: number text of width 26.
std::string value_text(real v);

// --- the commands both key sets hold in the message line
// B: the screen as it is, then the file name; "image saved" or "image not saved".
void screenshot(State& st);
// T: the time check and, on yes, its stop time.
void time_check(State& st);
// E: both energy checks, each with its limit in percent on yes.
void energy_checks(State& st);

}  // namespace sim::SIM_NS
