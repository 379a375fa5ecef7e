#include "app/hook_state.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "base/strings.h"
#include "shared/globtr_access.h"
#include "platform/platform.h"
#include "session/A_prefs.h"
#include "session/screen_metrics.h"
#include "session/session_state.h"
#include "tool/T_tool.h"
#include "triggers/a_trigger.h"

namespace app {

shared::MouseHookSharedData* HookData() { return State().hookData; }

namespace {

shared::Rect32 ToRect32(platform::Rect r) { return {r.left, r.top, r.right, r.bottom}; }
}  // namespace

namespace {

void Say(const std::string& text) {
  platform::os().diagnostics().Note("startup", text);
  platform::os().diagnostics().DebugOutput(text);
}

// The process of the block's control window when that is a live control
// window, 0 otherwise.
std::uint32_t LiveControlWindowProcess(std::int32_t handle) {
  auto& w = platform::os().windows();
  platform::WindowHandle window{static_cast<std::uint32_t>(handle)};
  if (handle == 0 || !w.IsWindow(window) || !base::SameText(w.ClassOf(window), "TMainForm")) return 0;
  return w.ProcessOf(window);
}

}  // namespace

bool ClaimHookData() {
  auto& shm = platform::os().sharedMemory();
  auto created = shm.CreateMapping(shared::SharedDataName, shared::SharedDataSize);
  if (!created.handle) return true;
  if (!created.alreadyExisted) {
    State().mapping = created.handle;
    return true;
  }
  auto* view = shm.MapView(created.handle, shared::SharedDataSize);
  if (!view) {
    // Someone made the name as something this program cannot use.
    Say("the shared hook block exists but cannot be mapped (another program holds its name); running without it");
    shm.CloseMapping(created.handle);
    return true;
  }
  const auto* d = reinterpret_cast<const shared::MouseHookSharedData*>(view);
  const std::int32_t window = GLOBTR_LOAD(d, ControlWindow);
  const std::uint32_t owner = LiveControlWindowProcess(window);
  shm.UnmapView(view);
  if (owner != 0 && owner != platform::os().windows().CurrentProcess()) {
    // Another copy runs: it shows its configuration window, this one ends.
    platform::os().windows().Post(platform::WindowHandle{static_cast<std::uint32_t>(window)},
                                  {shared::InternalCommand, shared::CmdShowConfiguration, 0});
    shm.CloseMapping(created.handle);
    return false;
  }
  // No program behind it: left by one that is gone while others still held it,
  // or made by another program first. This copy takes it over.
  Say(window == 0 ? "the shared hook block was there without a program; taken over"
                  : "the shared hook block named a window that is no running copy of this program; taken over");
  State().mapping = created.handle;
  return true;
}

void InitHookData() {
  auto& shm = platform::os().sharedMemory();
  if (!State().mapping) State().mapping = shm.CreateMapping(shared::SharedDataName, shared::SharedDataSize).handle;
  if (!State().mapping) return;
  auto* view = shm.MapView(State().mapping, shared::SharedDataSize);
  if (!view) return;
  auto* d = reinterpret_cast<shared::MouseHookSharedData*>(view);
  State().hookData = d;
  // A block taken over may hold anything; a fresh one is zeros anyway.
  for (std::uint32_t i = 0; i < shared::SharedDataSize; ++i) reinterpret_cast<volatile std::uint8_t*>(view)[i] = 0;
  GLOBTR_STORE(d, LastSwallowedKey, shared::NoSwallowedKey);
  // The process first, then its window: a hook that sees the window sees whose it is.
  GLOBTR_STORE(d, MainProcessId, platform::os().windows().CurrentProcess());
  GLOBTR_STORE(d, ControlWindow, session::State().ControlWindowHandle.value);
}

void CloseHookData() {
  auto& shm = platform::os().sharedMemory();
  AppState& a = State();
  if (a.hookData) shm.UnmapView(reinterpret_cast<std::uint8_t*>(a.hookData));
  a.hookData = nullptr;
  if (State().mapping) shm.CloseMapping(State().mapping);
  State().mapping = {};
}

void UpdateHookState(tool::HookStateMode mode) {
  shared::MouseHookSharedData* d = State().hookData;
  if (!d) return;
  session::TPreferences& prefs = session::Prefs();
  const session::TScreenMetrics& screens = session::Screens();
  // Every field the hooks read goes in with an ordered store: the settings
  // first, the switches that make the hooks act on them last.
  GLOBTR_STORE(d, SwallowAllMouse, State().SwallowAllMouse ? 1 : 0);
  GLOBTR_STORE(d, DirectInputActive, platform::os().relativeMouse().IsOpen() ? 1 : 0);
  constexpr std::size_t bound = offsetof(shared::MouseHookSharedData, EventBound);
  for (int code = shared::EvHoldRight; code <= shared::EvKeystrokeLast; ++code)
    shared::access::StoreAt<std::uint8_t>(d, bound + static_cast<std::size_t>(code), triggers::IsBound(code) ? 1 : 0);
  shared::access::StoreAt<std::uint8_t>(d, bound, 0);
  GLOBTR_STORE(d, ForcePrevious, prefs.ForcePrevious ? 1 : 0);
  GLOBTR_STORE(d, HotspotHoldTime, std::clamp(prefs.HotspotHoldTime, 0, 5000));
  GLOBTR_STORE(d, HotspotCornerSize, std::clamp(prefs.HotspotCornerSize, 1, 50));
  GLOBTR_STORE(d, WorkMonitorRect, ToRect32(screens.ToolArea));
  GLOBTR_STORE(d, VirtualScreenRect, ToRect32(screens.VirtualScreen));
  GLOBTR_STORE(d, SideInsetX, screens.VirtualScreen.Width() / 4);
  GLOBTR_STORE(d, SideInsetY, screens.VirtualScreen.Height() / 4);
  prefs.GestureSensitivity = std::clamp(prefs.GestureSensitivity, 0, 10);
  prefs.ShakeSensitivity = std::clamp(prefs.ShakeSensitivity, 0, 10);
  int s = prefs.ShakeSensitivity;
  GLOBTR_STORE(d, SwipeMinDistance, (screens.ToolAreaWidth + screens.ToolAreaHeight) / 10);
  GLOBTR_STORE(d, ShakeMinStroke, (10 - s) * (std::min(screens.ToolAreaWidth, screens.ToolAreaHeight) / 15) + 10);
  GLOBTR_STORE(d, ShakeWindow, (10 - s) * 50 + 500);
  GLOBTR_STORE(d, GestureTrail, prefs.GestureTrail ? 1 : 0);
  GLOBTR_STORE(d, SwipeFollowMode, 1);
  GLOBTR_STORE(d, MouseClicksEnabled, prefs.MouseClicksEnabled ? 1 : 0);
  GLOBTR_STORE(d, HotspotsEnabled, prefs.HotspotsEnabled ? 1 : 0);
  GLOBTR_STORE(d, ShakeGesturesEnabled, prefs.ShakeGesturesEnabled ? 1 : 0);
  GLOBTR_STORE(d, RGesturesEnabled, prefs.RGesturesEnabled ? 1 : 0);
  GLOBTR_STORE(d, KeystrokesEnabled, prefs.KeystrokesEnabled ? 1 : 0);
  GLOBTR_STORE(d, ToolActiveCopy, tool::ActiveTool() ? 1 : 0);
  if (mode == tool::HookIdle) GLOBTR_STORE(d, ToolActive, 0);
  if (mode == tool::HookToolActive) GLOBTR_STORE(d, ToolActive, 1);
  if (mode == tool::HookDialogOpen) GLOBTR_STORE(d, DialogOpen, 1);
  if (mode == tool::HookDialogClosed) GLOBTR_STORE(d, DialogOpen, 0);
}

void LockHookCursor(platform::Point at) {
  shared::MouseHookSharedData* d = State().hookData;
  if (!d) return;
  // The point before the lock: a hook that sees the lock sees its point.
  GLOBTR_STORE(d, LockPoint, (shared::Point32{at.x, at.y}));
  GLOBTR_STORE(d, CursorLocked, 1);
}

void UnlockHookCursor() {
  if (shared::MouseHookSharedData* d = State().hookData) GLOBTR_STORE(d, CursorLocked, 0);
}

void PublishToolbarRect(platform::Rect r) {
  if (shared::MouseHookSharedData* d = State().hookData) GLOBTR_STORE(d, ToolbarRect, ToRect32(r));
}

void QuietHooksUntil(platform::Tick due) {
  if (shared::MouseHookSharedData* d = State().hookData) GLOBTR_STORE(d, QuietUntil, due);
}

}  // namespace app
