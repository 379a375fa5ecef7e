// The scan codes of the US keyboard layout by virtual key, as the system maps
// a virtual key to a scan code (set 1, without the extended prefix). The
// simulated desktop types with them; the Windows checks compare them with what
// the platform's own mapping says.
#pragma once
#include <cstdint>

namespace platform {

// 0 for a virtual key the layout has no key for.
std::uint16_t UsLayoutScanCode(std::uint8_t virtualKey);

}  // namespace platform
