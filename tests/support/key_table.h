// The table-driven check of keyboard commands both programs share: a case is a key with what a
// prompt or question reads after it, and what LASTKEY and MESSAGE hold when the command ends.
// Letter commands are checked in both cases; the letter commands alike in both programs are here.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/run/program_world.h"
#include "sim/screens/key_dispatch.h"

namespace testing_support {

struct KeyCase {
  const char* name;
  std::string script;    // the key and whatever a prompt or question reads after it
  std::uint8_t lastkey;  // LASTKEY when the command ends
  const char* message;   // MESSAGE afterwards; "before" when unchanged
  void (*check)(const sim::SIM_NS::State&) = nullptr;
};

// A pre-filled number text fills the field: it takes new characters only after deletions.
inline const std::string erase(26, '\b');

// Each letter case as typed and in upper case. LASTKEY follows the command key's case; the
// answers j and n of a question stay as typed.
inline void add_both_cases(std::vector<KeyCase>& cases, std::vector<KeyCase> letters) {
  for (KeyCase& k : letters) {
    cases.push_back(k);
    k.script[0] = static_cast<char>(k.script[0] - 32);
    if (k.lastkey >= 'a' && k.lastkey <= 'z' && k.lastkey != 'j' && k.lastkey != 'n')
      k.lastkey -= 32;
    cases.push_back(k);
  }
}

// L, P, S, C and E answered twice with no, on the test settings.
inline std::vector<KeyCase> common_letter_cases() {
  using sim::SIM_NS::State;
  return {
      {"L", "l", ' ', "logfile on",
       [](const State& st) {
         EXPECT_TRUE(st.OPTIONS.LOGON);
         EXPECT_EQ(st.TEMP.LOGCOUNT, 1);
         EXPECT_EQ(st.OPTIONS.LOGSTEPS, 278);  // Round(1 / (1e-6 · 3600))
       }},
      {"P", "p", ' ', "before", [](const State& st) { EXPECT_FALSE(st.OPTIONS.PANEL); }},
      {"S", "s", ' ', "start", [](const State& st) { EXPECT_FALSE(st.OPTIONS.STOPPED); }},
      {"C", "c", ' ', "clear"},
      {"E", "enn", 'n', "energy options are changed",
       [](const State& st) {
         EXPECT_FALSE(st.OPTIONS.WCHECK);
         EXPECT_FALSE(st.OPTIONS.WACTCHECK);
         EXPECT_EQ(st.OPTIONS.WLIMIT, 0.01L);
         EXPECT_EQ(st.OPTIONS.WACTLIMIT, 0.02L);
       }},
  };
}

// Runs the case's script through one KEYCHECK; the world's MESSAGE reads "before" beforehand.
inline void expect_key_case(RunWorld& w, const KeyCase& k) {
  w.display.text(k.script);
  sim::SIM_NS::KEYCHECK(w.st);
  EXPECT_TRUE(w.display.script_empty()) << "the command read exactly its keys";
  EXPECT_EQ(w.st.TEMP.LASTKEY, k.lastkey);
  EXPECT_EQ(w.st.TEMP.MESSAGE, k.message);
  if (k.check) k.check(w.st);
}

}  // namespace testing_support
