#include "app/device_buttons.h"

#include "base/ticks.h"

namespace app {

void DeviceButtons::ArmRepeat(const ButtonTool& t, platform::Tick now) {
  if (t.repeatInterval == 0) return;
  repeatTool_ = t.id;
  repeatDue_ = now + static_cast<platform::Tick>(t.repeatDelay < 0 ? 0 : t.repeatDelay);
}

void DeviceButtons::ButtonDown(int code, platform::Tick now) {
  if (pressed_ != -1) return;
  pressed_ = code;
  // The mode is the press's: a profile loaded meanwhile does not change how
  // this button comes up.
  pressedMode_ = host_.ModeOf(code);
  repeatTool_ = 0;
  if (pressedMode_ == ButtonMode::Swipe) {
    host_.SwipeButtonDown();
    return;
  }
  std::optional<ButtonTool> t = host_.BoundTool(code);
  if (!t) return;
  if (pressedMode_ == ButtonMode::Click) {
    host_.Activate(t->id);
    ArmRepeat(*t, now);
    return;
  }
  if (t->holdToRun) {
    host_.Activate(t->id);
    return;
  }
  host_.FreezePointer();
  swallowing_ = true;
  host_.SwallowAllMouse(true);
  if (t->repeatInterval != 0) {
    host_.Activate(t->id);
    ArmRepeat(*t, now);
  }
}

void DeviceButtons::ButtonUp(int code) {
  if (pressed_ == -1 || code != pressed_) return;
  if (pressedMode_ == ButtonMode::Swipe) {
    host_.SwipeButtonUp();
  } else if (pressedMode_ == ButtonMode::Hold) {
    std::optional<ButtonTool> t = host_.BoundTool(code);
    // Whatever became of the tool, the pointer and the mouse are given back.
    if (swallowing_) {
      swallowing_ = false;
      host_.SwallowAllMouse(false);
      host_.ReleasePointer();
    }
    if (t && t->holdToRun) {
      host_.Deactivate(t->id);
    } else if (t && t->repeatInterval == 0) {
      host_.Activate(t->id);
    }
  }
  repeatTool_ = 0;
  pressed_ = -1;
}

void DeviceButtons::FastTimer(platform::Tick now) {
  if (pressed_ != -1 && pressedMode_ == ButtonMode::Swipe) {
    host_.SwipeButtonTick();
    return;
  }
  if (!repeatTool_ || !base::TickReached(now, repeatDue_) || host_.AnyToolActive()) return;
  std::optional<ButtonTool> t = host_.FindTool(repeatTool_);
  if (!t || t->repeatInterval == 0) {
    repeatTool_ = 0;
    return;
  }
  repeatDue_ = now + static_cast<platform::Tick>(t->repeatInterval < 0 ? 0 : t->repeatInterval);
  host_.Activate(t->id);
}

void DeviceButtons::Abandon() {
  if (swallowing_) {
    swallowing_ = false;
    host_.SwallowAllMouse(false);
    host_.ReleasePointer();
  }
  repeatTool_ = 0;
  pressed_ = -1;
}

}  // namespace app
