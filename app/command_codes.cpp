#include "app/command_codes.h"

#include "shared/event_codes.h"

namespace app {
namespace {

bool Within(std::int64_t v, std::int64_t first, std::int64_t last) { return v >= first && v <= last; }

// The hook library holds the pointer at the lock point, inside the virtual
// screen, and reports how far the next move put it from there. The hook's
// point lies in the virtual screen too, so a move is never longer than the
// screen's extent on its axis. Without a measured screen the coordinate space
// itself (16 bits each way) bounds it.
bool LockedMoveAccepted(std::int64_t delta, int extent) {
  const std::int64_t bound = extent > 0 ? extent : 65535;
  return delta != 0 && delta >= -bound && delta <= bound;
}

}  // namespace

bool CommandCodeAccepted(std::uint32_t code, std::int64_t lParam, platform::Rect virtualScreen) {
  using namespace shared;
  switch (code) {
    case CmdHotspotOrShake:
      return lParam == EvShakeHorizontal || lParam == EvShakeVertical ||
             Within(lParam, EvHotspotTopLeft, EvHotspotLeft);
    case CmdMouseEvent:
      return Within(lParam, EvHoldRight, EvClickRightClickLeft) || Within(lParam, EvClickMiddle, EvClickMiddleClickLeft) ||
             Within(lParam, EvSwipeUp, EvSwipeUpLeft);
    case CmdKeystroke:
      return Within(lParam, EvKeystrokeFirst, EvKeystrokeLast);
    case CmdLockedMoveX:
      return LockedMoveAccepted(lParam, virtualScreen.Width());
    case CmdLockedMoveY:
      return LockedMoveAccepted(lParam, virtualScreen.Height());
    default:
      return true;
  }
}

}  // namespace app
