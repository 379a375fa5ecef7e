// KeyTable: the 79 keys that keystroke tools send and keystroke events name.
// A profile stores a row index, never a virtual-key code, so the rows keep
// their order for good. Constant, untranslated, and free of any runtime: the
// hook library may compile it in too.
#pragma once
#include <stdint.h>

namespace shared {

struct KeycodeRec {
  const char* Name;         // for lists
  const char* ShortName;    // for a button label; may be empty
  const char* ShiftedChar;  // what the key gives with Shift; may be empty
  uint8_t VirtualKey;
};

inline constexpr int KeyTableRows = 79;
inline constexpr int KeyTableLastRow = KeyTableRows - 1;

inline constexpr KeycodeRec KeyTable[KeyTableRows] = {
    {"None", "", "", 0},
    {"0", "", ")", 0x30}, {"1", "", "!", 0x31}, {"2", "", "@", 0x32}, {"3", "", "#", 0x33},
    {"4", "", "$", 0x34}, {"5", "", "%", 0x35}, {"6", "", "^", 0x36}, {"7", "", "&", 0x37},
    {"8", "", "*", 0x38}, {"9", "", "(", 0x39},
    {"A", "", "", 0x41}, {"B", "", "", 0x42}, {"C", "", "", 0x43}, {"D", "", "", 0x44},
    {"E", "", "", 0x45}, {"F", "", "", 0x46}, {"G", "", "", 0x47}, {"H", "", "", 0x48},
    {"I", "", "", 0x49}, {"J", "", "", 0x4A}, {"K", "", "", 0x4B}, {"L", "", "", 0x4C},
    {"M", "", "", 0x4D}, {"N", "", "", 0x4E}, {"O", "", "", 0x4F}, {"P", "", "", 0x50},
    {"Q", "", "", 0x51}, {"R", "", "", 0x52}, {"S", "", "", 0x53}, {"T", "", "", 0x54},
    {"U", "", "", 0x55}, {"V", "", "", 0x56}, {"W", "", "", 0x57}, {"X", "", "", 0x58},
    {"Y", "", "", 0x59}, {"Z", "", "", 0x5A},
    {";", "", ":", 0xBA}, {"=", "", "+", 0xBB}, {",", "", "<", 0xBC}, {"-", "", "_", 0xBD},
    {".", "", ">", 0xBE}, {"/", "", "?", 0xBF}, {"`", "", "~", 0xC0}, {"[", "", "{", 0xDB},
    {"\\", "", "|", 0xDC}, {"]", "", "}", 0xDD}, {"'", "", "\"", 0xDE},
    {"F1", "", "", 0x70}, {"F2", "", "", 0x71}, {"F3", "", "", 0x72}, {"F4", "", "", 0x73},
    {"F5", "", "", 0x74}, {"F6", "", "", 0x75}, {"F7", "", "", 0x76}, {"F8", "", "", 0x77},
    {"F9", "", "", 0x78}, {"F10", "", "", 0x79}, {"F11", "", "", 0x7A}, {"F12", "", "", 0x7B},
    {"Enter", "Ent", "", 0x0D},
    {"Esc", "Esc", "", 0x1B},
    {"Arrow - Left", "Lt", "", 0x25},
    {"Arrow - Right", "Rt", "", 0x27},
    {"Arrow - Up", "Up", "", 0x26},
    {"Arrow - Down", "Dn", "", 0x28},
    {"PgUp", "PUp", "", 0x21},
    {"PgDn", "PDn", "", 0x22},
    {"Insert", "Ins", "", 0x2D},
    {"Delete", "Del", "", 0x2E},
    {"End", "End", "", 0x23},
    {"Home", "Hm", "", 0x24},
    {"Backspace", "Bsp", "", 0x08},
    {"Tab", "Tab", "", 0x09},
    {"Spacebar", "Spc", "", 0x20},
    {"Print-Scrn", "Prt", "", 0x2C},
    {"Caps-Lock", "Cap", "", 0x14},
    {"Num-Lock", "Num", "", 0x90},
    {"Scroll-Lock", "Scr", "", 0x91},
};

// A row index as the table is read: clamped to 0..78.
constexpr int ClampKeyRow(int row) { return row < 0 ? 0 : row > KeyTableLastRow ? KeyTableLastRow : row; }

// The virtual-key code of a row (clamped).
constexpr uint8_t VirtualKeyOfRow(int row) { return KeyTable[ClampKeyRow(row)].VirtualKey; }

// The first row whose key is the code; 0 when none is.
constexpr int KeyRowOf(uint32_t virtualKey) {
  for (int i = 0; i < KeyTableRows; ++i)
    if (KeyTable[i].VirtualKey == virtualKey) return i;
  return 0;
}

// The list name of a virtual-key code ("None" for a key outside the table).
constexpr const char* KeyNameOf(uint32_t virtualKey) { return KeyTable[KeyRowOf(virtualKey)].Name; }

// ModifierFlags: the modifiers held with a key, one bit each.
inline constexpr uint8_t ModShift = 1;
inline constexpr uint8_t ModCtrl = 2;
inline constexpr uint8_t ModAlt = 4;
inline constexpr uint8_t ModWin = 8;

// Key codes that stand for mouse buttons instead of keys.
inline constexpr uint8_t PseudoLeftClick = 250;
inline constexpr uint8_t PseudoRightClick = 251;
inline constexpr uint8_t PseudoMiddleClick = 252;
inline constexpr uint8_t PseudoLeftDoubleClick = 253;
inline constexpr uint8_t PseudoMiddleDoubleClick = 254;
inline constexpr uint8_t PseudoRightDoubleClick = 255;

}  // namespace shared
