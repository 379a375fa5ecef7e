#include "app/device_intake.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/capture.h"
#include "app/device_buttons.h"
#include "app/hook_state.h"
#include "app/swipe_intake.h"
#include "config/notify_state.h"
#include "platform/platform.h"
#include "shared/event_codes.h"
#include "tool/T_tool.h"
#include "tool/tool_state.h"
#include "triggers/a_trigger.h"

namespace app {
namespace {

std::optional<ButtonTool> Describe(const tool::TTool* t) {
  if (!t) return std::nullopt;
  return ButtonTool{t->Id(), t->HoldToRun, t->RepeatDelay, t->RepeatInterval};
}

class ProgramButtons final : public DeviceButtonHost {
 public:
  ButtonMode ModeOf(int code) override {
    triggers::TTrigger* t = triggers::TriggerAt(code);
    if (t && t->ButtonMode == static_cast<int>(ButtonMode::Swipe)) return ButtonMode::Swipe;
    if (t && t->ButtonMode == static_cast<int>(ButtonMode::Hold)) return ButtonMode::Hold;
    return ButtonMode::Click;
  }
  std::optional<ButtonTool> BoundTool(int code) override {
    triggers::TTrigger* t = triggers::TriggerAt(code);
    return Describe(t ? t->Tool.get() : nullptr);
  }
  std::optional<ButtonTool> FindTool(std::uint32_t id) override { return Describe(tool::FindTool(id)); }
  bool AnyToolActive() override { return tool::ActiveTool() != nullptr; }
  void Activate(std::uint32_t id) override {
    if (tool::TTool* t = tool::FindTool(id)) t->Activate();
  }
  void Deactivate(std::uint32_t id) override {
    // The tool runs, or its activation still waits (a HoldToRun button let go
    // early): either is ended.
    tool::TTool* t = tool::FindTool(id);
    if (t && (t->Active || t == tool::ActiveTool() || tool::State().PendingActivation == id)) t->Deactivate();
  }
  void FreezePointer() override { app::FreezePointer(); }
  void ReleasePointer() override { platform::os().screen().ClipCursor(std::nullopt); }
  void SwallowAllMouse(bool on) override {
    State().SwallowAllMouse = on;
    UpdateHookState(tool::HookRefresh);
  }
  void SwipeButtonDown() override { app::SwipeButtonDown(platform::os().clock().TickCount()); }
  void SwipeButtonUp() override { app::SwipeButtonUp(); }
  void SwipeButtonTick() override { app::SwipeButtonTick(platform::os().clock().TickCount()); }
};

DeviceButtons& Buttons() {
  AppState& a = State();
  if (!a.deviceButtons) {
    a.deviceButtonHost = std::make_unique<ProgramButtons>();
    a.deviceButtons = std::make_unique<DeviceButtons>(*a.deviceButtonHost);
  }
  return *a.deviceButtons;
}

}  // namespace

void DeviceButtonMessage(bool down, std::int64_t code) {
  AppState& a = State();
  // The device's codes are one byte; anything else is not a button.
  if (code < 1 || code > 255 || a.Closing) return;
  if (down) {
    if (a.Starting) return;
    Buttons().ButtonDown(static_cast<int>(code), platform::os().clock().TickCount());
  } else {
    Buttons().ButtonUp(static_cast<int>(code));
  }
}

void PrepareDeviceButtonTriggers() {
  // The editor shows an image for each of these buttons, so their triggers
  // are there whenever a profile loads (empty ones are not saved); state
  // event 4 then gives them their modes.
  for (int code : {shared::EvDeviceLeftMedia, shared::EvDeviceSwipe, shared::EvDeviceRightMedia})
    if (triggers::TTrigger* t = triggers::GetOrCreateTrigger(code); t && !t->Tool) t->Placeholder = true;
  config::NotifyState(config::StateButtonTriggersMade);
}

void DeviceButtonsTick() { Buttons().FastTimer(platform::os().clock().TickCount()); }

void ReleaseDeviceButtons() {
  if (State().deviceButtons) State().deviceButtons->Abandon();
  AbandonSwipeButton();
}

}  // namespace app
