// The old keyboard codes of the window system's keys, and the letters a modifier swallows.
#include "kit/keymap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kit::KeyName;

// Checks two pure functions against tables: map_key, which turns a key press into old keyboard
// codes, and keeps_text, which decides whether a typed character survives the modifiers held with
// it. The two complement each other: a plain letter or a NumLock digit gives no code in the first
// table because it arrives as text, and the second covers that text.
struct MapCase {
  KeyName name;
  // Set only in the Letter rows; 0 for every other key.
  char letter;
  bool ctrl, numlock;
  // The expected codes in order: one for a plain key, 0 and a scan code for an extended one, empty
  // when the key itself gives nothing.
  std::vector<int> codes;
};

// Ctrl with a letter gives its place in the alphabet, so 'a' is 1 and 'z' is 26. Function keys
// count up from 59, so F5 is 59 + 4 = 63. Without NumLock a keypad key shares the codes of its
// navigation key: Keypad7 and Home both give 0, 71.
const MapCase kCases[] = {
    {KeyName::Enter, 0, false, false, {13}},
    {KeyName::KeypadEnter, 0, false, true, {13}},
    {KeyName::Escape, 0, false, false, {27}},
    {KeyName::Backspace, 0, false, false, {8}},
    {KeyName::Tab, 0, false, false, {9}},
    {KeyName::Letter, 'a', true, false, {1}},
    {KeyName::Letter, 'z', true, false, {26}},
    {KeyName::Letter, 'q', false, false, {}},  // typed letters come from text input
    {KeyName::Home, 0, false, false, {0, 71}},
    {KeyName::Up, 0, false, false, {0, 72}},
    {KeyName::PageUp, 0, false, false, {0, 73}},
    {KeyName::Left, 0, false, false, {0, 75}},
    {KeyName::Right, 0, false, false, {0, 77}},
    {KeyName::End, 0, false, false, {0, 79}},
    {KeyName::Down, 0, false, false, {0, 80}},
    {KeyName::PageDown, 0, false, false, {0, 81}},
    {KeyName::Insert, 0, false, false, {0, 82}},
    {KeyName::Delete, 0, false, false, {0, 83}},
    {KeyName::Home, 0, true, true, {0, 71}},
    {KeyName::F1, 0, false, false, {0, 59}},
    {KeyName::F5, 0, false, false, {0, 63}},
    {KeyName::F10, 0, false, false, {0, 68}},
    {KeyName::Keypad7, 0, false, false, {0, 71}},
    {KeyName::Keypad8, 0, false, false, {0, 72}},
    {KeyName::Keypad9, 0, false, false, {0, 73}},
    {KeyName::Keypad4, 0, false, false, {0, 75}},
    {KeyName::Keypad5, 0, false, false, {}},
    {KeyName::Keypad6, 0, false, false, {0, 77}},
    {KeyName::Keypad1, 0, false, false, {0, 79}},
    {KeyName::Keypad2, 0, false, false, {0, 80}},
    {KeyName::Keypad3, 0, false, false, {0, 81}},
    {KeyName::Keypad0, 0, false, false, {0, 82}},
    {KeyName::KeypadPeriod, 0, false, false, {0, 83}},
    {KeyName::Keypad7, 0, false, true, {}},  // with NumLock the digit comes as text
    {KeyName::KeypadPeriod, 0, false, true, {}},
    {KeyName::Other, 0, false, false, {}},
};

TEST(KeyMap, WindowSystemKeysGiveTheOldKeyboardCodes) {
  for (const MapCase& c : kCases) {
    const kit::KeyCodes k = kit::map_key({c.name, c.letter, c.ctrl, c.numlock});
    // Only the first count entries of code belong to the result; a count of 0 gives an empty
    // vector, which matches an empty row.
    const std::vector<int> got(k.code, k.code + k.count);
    EXPECT_EQ(got, c.codes) << "key " << static_cast<int>(c.name) << " letter " << c.letter
                            << " ctrl " << c.ctrl << " numlock " << c.numlock;
  }
}

struct TextCase {
  bool ctrl, alt, super;
  char c;
  bool kept;
};

TEST(KeyMap, ShortcutModifiersSwallowTypedLettersAndDigits) {
  // Ctrl, Alt or Super swallows a letter or digit, but '@' and '+' stay because some keyboard
  // layouts need a modifier to type them. The byte 0x84, a letter only in the code page, stays as
  // well.
  const TextCase cases[] = {
      {false, false, false, 's', true}, {false, false, false, 'S', true},
      {false, false, false, '7', true}, {false, true, false, 's', false},
      {false, true, false, 'S', false}, {true, false, false, 's', false},
      {false, false, true, 's', false}, {false, true, false, '5', false},
      {true, true, false, 'z', false},  {false, true, false, '@', true},
      {true, false, false, '+', true},  {false, false, true, '\x84', true},
  };
  for (const TextCase& t : cases) {
    kit::KeyPress k;
    k.ctrl = t.ctrl;
    k.alt = t.alt;
    k.super = t.super;
    EXPECT_EQ(kit::keeps_text(k, t.c), t.kept)
        << t.c << " ctrl " << t.ctrl << " alt " << t.alt << " super " << t.super;
  }
}

}  // namespace
