// Input the program makes as if the user had typed or clicked it: key presses
// with their scan codes and mouse button events at the pointer's position. It
// goes where real input goes: to the foreground window's keyboard focus and to
// the window under the pointer, through every installed hook on the way.
#pragma once
#include <cstdint>

namespace platform {

// Mouse button events, numbered as the system's mouse-event flags.
enum class MouseAction : std::uint32_t {
  LeftDown = 0x0002,
  LeftUp = 0x0004,
  RightDown = 0x0008,
  RightUp = 0x0010,
  MiddleDown = 0x0020,
  MiddleUp = 0x0040,
};

class InputSynthesis {
 public:
  virtual ~InputSynthesis() = default;
  // The scan code the keyboard layout gives a virtual key (0 when it has none).
  virtual std::uint16_t ScanCode(std::uint8_t virtualKey) = 0;
  // One key event: down, or up when `up`.
  virtual void SendKey(std::uint8_t virtualKey, std::uint16_t scanCode, bool up) = 0;
  // One button event at the pointer's position; no movement.
  virtual void SendMouse(MouseAction action) = 0;
};

}  // namespace platform
