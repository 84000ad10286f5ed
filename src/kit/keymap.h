// Which codes a key that the window system reports gives, without the window system: the SDL
// backend describes each key press in these neutral terms. Printable characters are not mapped
// here: they come from the window system's text input, so that no key is delivered twice.
#pragma once
#include <cstdint>

namespace kit {

// clang-format off
enum class KeyName {
  Other, Letter, Enter, Escape, Backspace, Tab,
  Insert, Delete, Home, End, PageUp, PageDown, Up, Down, Left, Right,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadEnter,
};
// clang-format on

struct KeyPress {
  KeyName name = KeyName::Other;
  char letter = 0;  // Letter: 'a' to 'z'
  bool ctrl = false;
  bool numlock = false;  // with NumLock on, the keypad types digits (text input) instead
  bool alt = false;
  bool super = false;  // the Windows or Command key
};

// No code, one code, or an extended key's 0 and scan code.
struct KeyCodes {
  int count = 0;
  std::uint8_t code[2] = {0, 0};
};

KeyCodes map_key(const KeyPress& key);

// Whether a character of the text that `key` typed is delivered. With Ctrl, Alt or the Super key
// held, a letter or digit is a shortcut the old keyboard gave as a code no command knows, never
// the plain letter; other characters (AltGr's @, say) are typed as usual.
bool keeps_text(const KeyPress& key, char c);

}  // namespace kit
