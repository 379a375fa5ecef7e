#include "app/capture.h"

#include <algorithm>

#include "app/app_state.h"
#include "app/hook_state.h"
#include "platform/platform.h"
#include "session/session_state.h"

namespace app {
namespace {

void Note(const char* what) { platform::os().diagnostics().Note("capture", what); }

}  // namespace

bool StartCapture() {
  if (!platform::os().relativeMouse().Open(session::State().ControlWindowHandle)) {
    Note("relative mouse unavailable");
    return false;
  }
  Note("relative mouse on");
  FreezePointer();
  UpdateHookState(tool::HookRefresh);
  return true;
}

void StopCapture() {
  if (platform::os().relativeMouse().IsOpen()) Note("relative mouse off");
  platform::os().relativeMouse().Close();
  platform::os().screen().ClipCursor(std::nullopt);
  UpdateHookState(tool::HookRefresh);
}

std::optional<platform::Point> ReadRelativeMotion() {
  std::optional<platform::Point> motion = platform::os().relativeMouse().Read();
  if (!motion || (motion->x == 0 && motion->y == 0)) return std::nullopt;
  return motion;
}

void FreezePointer() {
  platform::Point p = platform::os().screen().CursorPos();
  platform::os().screen().ClipCursor(platform::Rect{p.x, p.y, p.x + 1, p.y + 1});
}

platform::Point LockedCursorPoint(platform::Point p, platform::Rect v) {
  auto clamp = [](int value, int low, int high) {
    return low <= high ? std::clamp(value, low, high) : low + (high - low) / 2;
  };
  return {clamp(p.x, v.left + 20, v.right - 20), clamp(p.y, v.top + 20, v.bottom - 20)};
}

void LockCursor() {
  if (!State().hookData) return;
  auto& screen = platform::os().screen();
  platform::Point p = LockedCursorPoint(screen.CursorPos(), screen.VirtualScreen());
  screen.SetCursorPos(p);
  LockHookCursor(p);
}

void UnlockCursor() { UnlockHookCursor(); }

}  // namespace app
