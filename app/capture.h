// The mouse captured for a tool or the swipe button: relative motion read from
// the system mouse while the pointer is frozen on its pixel, or, where there
// is no such reader, the hook library's cursor lock, which holds the pointer
// and reports each move as commands 124 and 125.
#pragma once
#include <optional>

#include "platform/types.h"

namespace app {

// Opens the relative reader for the control window; false when it cannot be
// opened. Otherwise the pointer is frozen and the hook block says the reader
// runs.
bool StartCapture();
// Ends the reader, frees the pointer and tells the hook block.
void StopCapture();
// The motion since the previous read, only when the reader runs, the read
// succeeded and the mouse moved.
std::optional<platform::Point> ReadRelativeMotion();
// The pointer clipped to the 1 x 1 rectangle where it stands.
void FreezePointer();
// The pointer put inside the virtual screen, 20 pixels from each edge, and
// held there by the hook library. Nothing without a hook block.
void LockCursor();
void UnlockCursor();

// Where LockCursor puts the pointer: `p` clamped into `virtualScreen` less
// 20 pixels on each side (its centre when the screen is narrower than that).
platform::Point LockedCursorPoint(platform::Point p, platform::Rect virtualScreen);

}  // namespace app
