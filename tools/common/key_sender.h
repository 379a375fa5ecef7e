// SendKeyCombination: the one way the tools type and click into the program
// the presenter works in. It brings the target to the front, presses the
// modifiers (Win, Shift, Ctrl, Alt), then the key or the mouse pseudo-key,
// and releases them in the reverse order; a hold keeps them down that long.
// A middle click, or a middle or right double click, that the profile binds to
// a tool runs that tool (command 102) instead of being sent.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "shared/key_table.h"

namespace tools::common {

// `code`: a virtual key, one of the mouse pseudo-keys 250..255, or 0 for the
// modifiers alone. A target that is none or no longer a window is skipped: the
// input goes to whatever has the focus. With `holdMs` above 0 the release is
// due that much later on the clock; a second combination sent meanwhile
// releases the open one first.
void SendKeyCombination(platform::WindowHandle target, std::uint8_t modifiers, std::uint8_t code, int holdMs);
// The same with a KeyTable row (clamped to 0..78) instead of a code.
void SendKeyRow(platform::WindowHandle target, std::uint8_t modifiers, int row, int holdMs);

// Releases a held combination at once; nothing when none is open. (Shutdown.)
void ReleaseHeldKeys();
bool HoldOpen();

// The event a pseudo-key is redirected to when the profile binds it (3010,
// 3012, 3002); 0 for every other code.
int RedirectEventFor(std::uint8_t code);

}  // namespace tools::common
