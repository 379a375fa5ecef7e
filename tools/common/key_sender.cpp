#include "tools/common/key_sender.h"

#include <iterator>
#include <memory>
#include <optional>

#include "base/program_state.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "session/program_window.h"
#include "shared/event_codes.h"
#include "shared/keystroke_code.h"
#include "triggers/a_trigger.h"

namespace tools::common {
namespace {

using platform::MouseAction;

// What one combination pressed, so that its release undoes exactly that. The
// redirect is decided once, at the press: a binding that changes while the
// keys are held must not leave a button down.
struct Press {
  std::uint8_t modifiers = 0;
  std::uint8_t code = 0;
  bool redirected = false;
};

constexpr std::uint32_t HoldTimerId = 1;

class HoldWindow;

// The room's state: the combination whose release is due, and the hidden
// window whose timer releases it.
struct KeySenderState {
  KeySenderState() = default;
  ~KeySenderState();
  KeySenderState(const KeySenderState&) = delete;
  KeySenderState& operator=(const KeySenderState&) = delete;

  std::optional<Press> held;
  std::unique_ptr<HoldWindow> procedure;
  platform::WindowHandle window;
};

KeySenderState& State() { return base::CurrentProgram().Get<KeySenderState>(); }

void Key(std::uint8_t vk, bool up) {
  auto& input = platform::os().input();
  input.SendKey(vk, input.ScanCode(vk), up);
}

void Mouse(MouseAction a) { platform::os().input().SendMouse(a); }

// Modifier keys in the order they go down; they come up in the reverse order.
constexpr struct {
  std::uint8_t flag, vk;
} ModifierKeys[] = {{shared::ModWin, static_cast<std::uint8_t>(shared::VkLWin)},
                    {shared::ModShift, static_cast<std::uint8_t>(shared::VkShift)},
                    {shared::ModCtrl, static_cast<std::uint8_t>(shared::VkControl)},
                    {shared::ModAlt, static_cast<std::uint8_t>(shared::VkMenu)}};

void PressKeys(const Press& p) {
  for (const auto& m : ModifierKeys)
    if (p.modifiers & m.flag) Key(m.vk, false);
  if (p.redirected) {
    session::PostCommand(shared::CmdMouseEvent, RedirectEventFor(p.code));
    return;
  }
  switch (p.code) {
    case 0: break;
    case shared::PseudoLeftClick: Mouse(MouseAction::LeftDown); break;
    case shared::PseudoRightClick: Mouse(MouseAction::RightDown); break;
    case shared::PseudoMiddleClick: Mouse(MouseAction::MiddleDown); break;
    case shared::PseudoLeftDoubleClick:
      for (int i = 0; i < 2; ++i) {
        Mouse(MouseAction::LeftDown);
        Mouse(MouseAction::LeftUp);
      }
      break;
    case shared::PseudoMiddleDoubleClick:
      for (int i = 0; i < 2; ++i) {
        Mouse(MouseAction::MiddleDown);
        Mouse(MouseAction::MiddleUp);
      }
      break;
    case shared::PseudoRightDoubleClick:
      for (int i = 0; i < 2; ++i) {
        Mouse(MouseAction::RightDown);
        Mouse(MouseAction::RightUp);
      }
      break;
    default: Key(p.code, false); break;
  }
}

void ReleaseKeys(const Press& p) {
  switch (p.code) {
    case 0:
    case shared::PseudoLeftDoubleClick:
    case shared::PseudoMiddleDoubleClick:
    case shared::PseudoRightDoubleClick: break;
    case shared::PseudoLeftClick: Mouse(MouseAction::LeftUp); break;
    case shared::PseudoRightClick: Mouse(MouseAction::RightUp); break;
    case shared::PseudoMiddleClick:
      if (!p.redirected) Mouse(MouseAction::MiddleUp);
      break;
    default: Key(p.code, true); break;
  }
  for (auto it = std::rbegin(ModifierKeys); it != std::rend(ModifierKeys); ++it)
    if (p.modifiers & it->flag) Key(it->vk, true);
}

class HoldWindow final : public platform::WindowProcedure {
 public:
  bool OnMessage(platform::WindowHandle self, const platform::Message& m, std::int64_t&) override {
    if (m.msg != platform::msg::Timer || m.wParam != HoldTimerId) return false;
    platform::os().windows().KillTimer(self, HoldTimerId);
    ReleaseHeldKeys();
    return true;
  }
};

KeySenderState::~KeySenderState() {
  // A program that ends with keys held lets them go.
  if (!platform::HasPlatform()) return;
  if (held) ReleaseKeys(*held);
  if (window) platform::os().windows().Destroy(window);
}

void ScheduleRelease(const Press& p, int holdMs) {
  KeySenderState& s = State();
  auto& w = platform::os().windows();
  if (!s.window || !w.IsWindow(s.window)) {
    if (!s.procedure) s.procedure = std::make_unique<HoldWindow>();
    platform::WindowSpec spec;
    spec.className = "TKeyHoldWindow";
    spec.bounds = {-10000, -10000, -9990, -9990};
    spec.toolWindow = true;
    s.window = w.Create(spec, s.procedure.get());
  }
  // Without a window the keys are released at once rather than never.
  if (!s.window || !w.SetTimer(s.window, HoldTimerId, static_cast<std::uint32_t>(holdMs))) {
    ReleaseKeys(p);
    return;
  }
  s.held = p;
}

}  // namespace

int RedirectEventFor(std::uint8_t code) {
  switch (code) {
    case shared::PseudoMiddleClick: return shared::EvClickMiddle;
    case shared::PseudoMiddleDoubleClick: return shared::EvDoubleClickMiddle;
    case shared::PseudoRightDoubleClick: return shared::EvDoubleClickRight;
    default: return 0;
  }
}

void ReleaseHeldKeys() {
  KeySenderState& s = State();
  if (!s.held) return;
  Press p = *s.held;
  s.held.reset();
  if (s.window) platform::os().windows().KillTimer(s.window, HoldTimerId);
  ReleaseKeys(p);
}

bool HoldOpen() { return State().held.has_value(); }

void SendKeyCombination(platform::WindowHandle target, std::uint8_t modifiers, std::uint8_t code, int holdMs) {
  // One hold at a time: a new combination must not find keys still down.
  ReleaseHeldKeys();
  session::ForceForeground(target);
  Press p{modifiers, code, false};
  if (int event = RedirectEventFor(code)) p.redirected = triggers::IsBound(event);
  PressKeys(p);
  if (holdMs > 0)
    ScheduleRelease(p, holdMs);
  else
    ReleaseKeys(p);
}

void SendKeyRow(platform::WindowHandle target, std::uint8_t modifiers, int row, int holdMs) {
  SendKeyCombination(target, modifiers, shared::VirtualKeyOfRow(row), holdMs);
}

}  // namespace tools::common
