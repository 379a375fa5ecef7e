// The buttons of the hand-held device: one followed at a time, each in the
// mode of its trigger. Click mode fires the bound tool at the press; hold mode
// runs a HoldToRun tool exactly while the button is down, else freezes the
// pointer and swallows all mouse input while it is down and fires at the
// release; a tool with a RepeatInterval fires again while the button stays
// down (first after its RepeatDelay, on the 50 ms timer, only while no tool is
// active). Swipe mode belongs to the swipe button. The program is reached
// through DeviceButtonHost, so the machine is the same with any tools.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/types.h"

namespace app {

enum class ButtonMode { Click = 0, Swipe = 1, Hold = 2 };

// What the machine needs to know of a bound tool. Tools are named by id, so a
// tool freed while its button is down is simply no longer found.
struct ButtonTool {
  std::uint32_t id = 0;
  bool holdToRun = false;
  int repeatDelay = 0;
  int repeatInterval = 0;
};

class DeviceButtonHost {
 public:
  virtual ~DeviceButtonHost() = default;
  // The trigger's mode (click when there is none) and its bound tool.
  virtual ButtonMode ModeOf(int code) = 0;
  virtual std::optional<ButtonTool> BoundTool(int code) = 0;
  // The tool by id while it exists.
  virtual std::optional<ButtonTool> FindTool(std::uint32_t id) = 0;
  virtual bool AnyToolActive() = 0;
  virtual void Activate(std::uint32_t id) = 0;
  // Ends the tool, or takes back an activation it still waits for.
  virtual void Deactivate(std::uint32_t id) = 0;
  // The pointer clipped to its pixel, or set free again.
  virtual void FreezePointer() = 0;
  virtual void ReleasePointer() = 0;
  // SwallowAllMouse in the hook block (with UpdateHookState(2)).
  virtual void SwallowAllMouse(bool on) = 0;
  // The swipe button: press, release, and its sampling on the fast timer.
  virtual void SwipeButtonDown() = 0;
  virtual void SwipeButtonUp() = 0;
  virtual void SwipeButtonTick() = 0;
};

class DeviceButtons {
 public:
  explicit DeviceButtons(DeviceButtonHost& host) : host_(host) {}
  void ButtonDown(int code, platform::Tick now);
  void ButtonUp(int code);
  // Every 50 ms.
  void FastTimer(platform::Tick now);
  // Shutdown: a held button is let go without firing anything; the pointer
  // and the mouse are given back.
  void Abandon();
  int PressedButton() const { return pressed_; }

 private:
  void ArmRepeat(const ButtonTool& t, platform::Tick now);

  DeviceButtonHost& host_;
  int pressed_ = -1;
  ButtonMode pressedMode_ = ButtonMode::Click;
  std::uint32_t repeatTool_ = 0;
  platform::Tick repeatDue_ = 0;
  // The hold-mode button froze the pointer and swallows the mouse.
  bool swallowing_ = false;
};

}  // namespace app
