// Window message numbers the system and other programs agree on.
#pragma once
#include <cstdint>

namespace platform::msg {
inline constexpr std::uint32_t Destroy = 0x0002;
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t QueryEndSession = 0x0011;
inline constexpr std::uint32_t SysColorChange = 0x0015;
inline constexpr std::uint32_t EndSession = 0x0016;
inline constexpr std::uint32_t MouseActivate = 0x0021;
inline constexpr std::uint32_t DisplayChange = 0x007E;
inline constexpr std::uint32_t KeyDown = 0x0100, KeyUp = 0x0101, Char = 0x0102;
inline constexpr std::uint32_t SysKeyDown = 0x0104, SysKeyUp = 0x0105, SysChar = 0x0106;
inline constexpr std::uint32_t Timer = 0x0113;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201, LButtonUp = 0x0202, LButtonDblClk = 0x0203;
inline constexpr std::uint32_t RButtonDown = 0x0204, RButtonUp = 0x0205, RButtonDblClk = 0x0206;
inline constexpr std::uint32_t MButtonDown = 0x0207, MButtonUp = 0x0208, MButtonDblClk = 0x0209;
inline constexpr std::uint32_t MouseWheel = 0x020A;
inline constexpr std::uint32_t User = 0x0400;
}  // namespace platform::msg

namespace platform::mk {
// The button and key flags in a mouse message's wParam.
inline constexpr std::uint32_t LButton = 0x01, RButton = 0x02, Shift = 0x04, Control = 0x08, MButton = 0x10;
}  // namespace platform::mk
