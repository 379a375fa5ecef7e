#include "toolwindow/media_center.h"

#include "platform/platform.h"
#include "session/screen_metrics.h"
#include "toolwindow/toolwindow_state.h"

namespace toolwindow {
namespace {
constexpr const char* MediaCenterClass = "eHome Render Window";
constexpr const char* TaskbarClass = "Shell_TrayWnd";
constexpr int AltEnterHoldMs = 500;
platform::WindowSystem& Win() { return platform::os().windows(); }
}  // namespace

bool MediaCenterFillsScreen() {
  platform::WindowHandle w = Win().Find(MediaCenterClass, "");
  return w && Win().IsVisible(w) && Win().Bounds(w) == session::Screens().PrimaryRect;
}

void ShrinkMediaCenter() {
  platform::WindowHandle w = Win().Find(MediaCenterClass, "");
  if (!w) return;
  // Out of full screen first: Media Center takes Alt+Enter only when it has the keyboard.
  if (Win().Foreground() == w) Host().SendAltEnter(AltEnterHoldMs);
  if (platform::WindowHandle bar = Win().Find(TaskbarClass, "")) Win().Show(bar, platform::ShowCommand::Hide);
  ToolWindowState& s = State();
  s.TaskbarHidden = true;
  const platform::Rect screen = session::Screens().PrimaryRect;
  s.MediaCenterRect = {1, 1, 1 + screen.Width() - 2, 1 + screen.Height() - 2};
  Win().SetBounds(w, s.MediaCenterRect);
}

void RestoreTaskbar() {
  ToolWindowState& s = State();
  if (!s.TaskbarHidden) return;
  platform::WindowHandle w = Win().Find(MediaCenterClass, "");
  if (w && Win().Bounds(w) == s.MediaCenterRect) return;
  if (platform::WindowHandle bar = Win().Find(TaskbarClass, "")) Win().Show(bar, platform::ShowCommand::ShowNoActivate);
  s.TaskbarHidden = false;
}

}  // namespace toolwindow
