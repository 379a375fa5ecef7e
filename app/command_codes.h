// Which event codes the hook library's reports may carry. A report comes
// through a window message any program can post, so a code the hooks never
// send is refused before it reaches FireEvent or a tool.
#pragma once
#include <cstdint>

#include "platform/types.h"

namespace app {

// True when `lParam` is a code the command `code` can carry: 101 the shakes
// and the screen hotspots; 102 the mouse-button combinations and the swipes;
// 103 the keystrokes; 124/125 a nonzero locked move no larger than the
// virtual screen (`virtualScreen`) allows. Every other command is not judged
// here (true).
bool CommandCodeAccepted(std::uint32_t code, std::int64_t lParam, platform::Rect virtualScreen);

}  // namespace app
