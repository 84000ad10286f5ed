// The old keyboard codes of the keys the window system reports: control keys, the cursor block,
// the keypad without NumLock and the function keys; which typed characters a modifier swallows.
#include "kit/keymap.h"

#include "rtl/keys.h"

namespace kit {
namespace {

KeyCodes one(std::uint8_t code) { return {1, {code, 0}}; }
KeyCodes extended(std::uint8_t scan) { return {2, {rtl::kKeyExtended, scan}}; }

// The keypad without NumLock is the cursor block.
KeyName keypad_as_cursor(KeyName name) {
  // Keypad5 has no cursor meaning here, so it falls to Other and map_key() gives no code for it.
  switch (name) {
    case KeyName::Keypad0: return KeyName::Insert;
    case KeyName::Keypad1: return KeyName::End;
    case KeyName::Keypad2: return KeyName::Down;
    case KeyName::Keypad3: return KeyName::PageDown;
    case KeyName::Keypad4: return KeyName::Left;
    case KeyName::Keypad6: return KeyName::Right;
    case KeyName::Keypad7: return KeyName::Home;
    case KeyName::Keypad8: return KeyName::Up;
    case KeyName::Keypad9: return KeyName::PageUp;
    case KeyName::KeypadPeriod: return KeyName::Delete;
    default: return KeyName::Other;
  }
}

}  // namespace

KeyCodes map_key(const KeyPress& key) {
  KeyName name = key.name;
  // This relies on the enum keeping Keypad0 to KeypadPeriod together. KeypadEnter stands after
  // them, so it works as Enter whatever NumLock says. With NumLock on, the name becomes Other and
  // yields no code, since the digit arrives as text input and would otherwise count twice.
  if (name >= KeyName::Keypad0 && name <= KeyName::KeypadPeriod)
    name = key.numlock ? KeyName::Other : keypad_as_cursor(name);
  // F1 to F10 must stay consecutive in the enum, as the distance from F1 is added to the first
  // scan code: F3 gives kScanF1 + 2.
  if (name >= KeyName::F1 && name <= KeyName::F10)
    return extended(static_cast<std::uint8_t>(
        rtl::kScanF1 + (static_cast<int>(name) - static_cast<int>(KeyName::F1))));

  switch (name) {
    case KeyName::Letter:
      // Ctrl with a letter gives its place in the alphabet, so Ctrl+C is 'c' - 'a' + 1 = 3.
      // Without Ctrl the letter is left to text input.
      if (key.ctrl && key.letter >= 'a' && key.letter <= 'z')
        return one(static_cast<std::uint8_t>(key.letter - 'a' + 1));
      return {};
    case KeyName::Enter:
    case KeyName::KeypadEnter: return one(rtl::kKeyEnter);
    case KeyName::Escape: return one(rtl::kKeyEsc);
    case KeyName::Backspace: return one(rtl::kKeyBackspace);
    case KeyName::Tab: return one(rtl::kKeyTab);
    case KeyName::Insert: return extended(rtl::kScanIns);
    case KeyName::Delete: return extended(rtl::kScanDel);
    case KeyName::Home: return extended(rtl::kScanHome);
    case KeyName::End: return extended(rtl::kScanEnd);
    case KeyName::PageUp: return extended(rtl::kScanPgUp);
    case KeyName::PageDown: return extended(rtl::kScanPgDn);
    case KeyName::Up: return extended(rtl::kScanUp);
    case KeyName::Down: return extended(rtl::kScanDown);
    case KeyName::Left: return extended(rtl::kScanLeft);
    case KeyName::Right: return extended(rtl::kScanRight);
    default: return {};
  }
}

bool keeps_text(const KeyPress& key, char c) {
  // Only ASCII letters and digits count, so accented CP437 characters pass even with a modifier
  // held. For Ctrl+C the typed 'c' is dropped here, and map_key() alone supplies the 3.
  const bool alphanumeric =
      (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return !(alphanumeric && (key.ctrl || key.alt || key.super));
}

}  // namespace kit
