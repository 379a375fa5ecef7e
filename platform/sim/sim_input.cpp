// The simulated desktop's input: physical button and key state, installed
// hooks, and the road of every input message through the hooks to its window.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstdio>

#include "gfx/canvas.h"
#include "platform/messages.h"
#include "platform/scan_codes.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"

namespace platform::sim {
namespace {

constexpr std::uint32_t VkLButton = 1, VkRButton = 2, VkMButton = 4, VkMenu = 0x12;
constexpr std::uint32_t WmKeyDown = 0x100, WmKeyUp = 0x101, WmSysKeyDown = 0x104, WmSysKeyUp = 0x105;
constexpr std::uint32_t WmMouseMove = 0x200, WmMouseWheel = 0x20A;
// The caption bar of a window with a border: frame and caption as Windows 10's
// default metrics make them at 96 pixels per inch.
constexpr int CaptionBarHeight = 31;

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

std::string At(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

HookHandle SimDesktop::InstallHook(int process, MouseHookProcedure mouse, KeyboardHookProcedure keyboard) {
  if (!mouse && !keyboard) return {};
  HookHandle h{nextHook_++};
  hooks_.push_back({h, process, mouse, keyboard});
  trace_.Add("hook", std::string("installed ") + (mouse ? "mouse" : "keyboard"));
  return h;
}

bool SimDesktop::RemoveHook(HookHandle hook) {
  auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& e) { return e.handle == hook; });
  if (it == hooks_.end()) return false;
  trace_.Add("hook", std::string("removed ") + (it->mouse ? "mouse" : "keyboard"));
  hooks_.erase(it);
  return true;
}

// Windows takes a thread's hooks and timers with it when the thread ends.
void SimDesktop::EndProcessInput(int process) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& e) { return e.process == process; }),
               hooks_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [&](const Timer& t) { return t.callback && t.process == process; }),
                timers_.end());
}

void SimDesktop::MoveMouse(Point p) {
  if (cursorClip) {
    const Rect& c = *cursorClip;
    p.x = std::clamp(p.x, c.left, std::max(c.left, c.right - 1));
    p.y = std::clamp(p.y, c.top, std::max(c.top, c.bottom - 1));
  }
  cursor = p;
  RawInput in;
  in.message = WmMouseMove;
  in.pt = p;
  QueueInput(in);
}

void SimDesktop::PressButton(Button b, bool down) {
  std::uint32_t vk = b == Button::Left ? VkLButton : b == Button::Right ? VkRButton : VkMButton;
  if (down)
    physicalDown_.insert(vk);
  else
    physicalDown_.erase(vk);
  // The swap exchanges what the physical buttons mean, not what they are.
  int logical = b == Button::Middle ? 2 : ((b == Button::Right) != buttonsSwapped ? 1 : 0);
  static constexpr std::uint32_t downs[] = {0x201, 0x204, 0x207};
  RawInput in;
  in.message = downs[logical] + (down ? 0 : 1);
  in.pt = cursor;
  QueueInput(in);
}

void SimDesktop::Wheel(int delta) {
  RawInput in;
  in.message = WmMouseWheel;
  in.pt = cursor;
  in.wheel = delta;
  QueueInput(in);
}

void SimDesktop::Key(std::uint32_t vk, bool down) { KeyWithScanCode(vk, down, UsLayoutScanCode(static_cast<std::uint8_t>(vk))); }

void SimDesktop::KeyWithScanCode(std::uint32_t vk, bool down, std::uint16_t scanCode) {
  bool wasDown = physicalDown_.count(vk) != 0;
  if (down)
    physicalDown_.insert(vk);
  else
    physicalDown_.erase(vk);
  RawInput in;
  in.keyboard = true;
  in.virtualKey = vk;
  // As the keyboard hook's lParam has it: repeat count, scan code, previous state, transition.
  in.keyFlags = 1u | (static_cast<std::uint32_t>(scanCode & 0xFF) << 16) | (wasDown ? 1u << 30 : 0u) | (down ? 0u : 1u << 31);
  bool alt = physicalDown_.count(VkMenu) != 0 && vk != VkMenu;
  in.message = down ? (alt ? WmSysKeyDown : WmKeyDown) : (alt ? WmSysKeyUp : WmKeyUp);
  QueueInput(in);
}

void SimDesktop::QueueInput(const RawInput& in) {
  input_.push_back(in);
  // The input thread is busy inside a hook: the message waits behind it.
  if (inHook_) return;
  while (!input_.empty()) {
    RawInput next = input_.front();
    input_.pop_front();
    ProcessInput(next);
  }
}

void SimDesktop::ProcessInput(const RawInput& raw) {
  RawInput in = raw;
  WindowHandle target = in.keyboard ? foreground_ : InputWindowAt(in.pt);
  SimWindow* win = Window(target);
  if (!win) return;
  // Over a window's caption bar the mouse makes non-client messages
  // (WM_NCMOUSEMOVE 0xA0, WM_NCLBUTTONDOWN 0xA1 ... WM_NCMBUTTONDBLCLK 0xA9),
  // and the hooks see those numbers.
  const bool caption = !in.keyboard && !win->spec.popup && in.pt.y < win->spec.bounds.top + CaptionBarHeight &&
                       in.message >= WmMouseMove && in.message <= 0x209;
  if (caption) in.message -= WmMouseMove - 0xA0;
  if (!in.keyboard && (in.message == 0x201 || in.message == 0x204 || in.message == 0x207) && win->procedure) {
    // Our windows' classes take double clicks: a second press of the button on
    // the same window within the double-click time (500 ms) and two pixels
    // becomes the double-click message; the press after it starts afresh.
    bool second = lastPress_.message == in.message && lastPress_.window == target &&
                  elapsed_ - lastPress_.at <= 500 && std::abs(in.pt.x - lastPress_.pt.x) <= 2 &&
                  std::abs(in.pt.y - lastPress_.pt.y) <= 2;
    if (second) {
      in.message += 2;
      lastPress_ = {};
    } else {
      lastPress_ = {in.message, target, in.pt, elapsed_};
    }
  }
  if (in.keyboard) {
    // GetKeyState follows the messages as they are taken from the queue.
    if (in.keyFlags & (1u << 31))
      messageKeys_.erase(in.virtualKey);
    else
      messageKeys_.insert(in.virtualKey);
  }
  HookVerdict verdict = HookVerdict::PassOn;
  std::vector<HookEntry> chain(hooks_.rbegin(), hooks_.rend());
  inHook_ = true;
  for (const auto& h : chain) {
    SimProcess* p = Process(win->process);
    if (!p) break;
    ScopedPlatform bind(*p);
    if (in.keyboard && h.keyboard)
      verdict = h.keyboard(0, in.virtualKey, in.keyFlags);
    else if (!in.keyboard && h.mouse)
      verdict = h.mouse(0, MouseHookInput{in.message, in.pt, target, in.wheel});
    if (verdict != HookVerdict::PassOn) break;
  }
  inHook_ = false;
  win = Window(target);
  if (!win) return;
  std::string what = in.keyboard ? Hex(in.message) + " " + std::to_string(in.virtualKey) : Hex(in.message) + " " + At(in.pt);
  if (verdict == HookVerdict::Swallow) {
    trace_.Add("hook", "swallowed " + what + " " + win->spec.className);
    return;
  }
  Message m{in.message, 0, 0};
  if (in.keyboard) {
    m.wParam = in.virtualKey;
    m.lParam = in.keyFlags;
  } else if (caption) {
    // Hit-test code HTCAPTION, the pointer in screen coordinates.
    m.wParam = 2;
    m.lParam = static_cast<std::int64_t>((static_cast<std::uint32_t>(in.pt.y) & 0xFFFF) << 16 |
                                         (static_cast<std::uint32_t>(in.pt.x) & 0xFFFF));
  } else {
    Rect b = win->spec.bounds;
    m.lParam = static_cast<std::int64_t>((static_cast<std::uint32_t>(in.pt.y - b.top) & 0xFFFF) << 16 |
                                         (static_cast<std::uint32_t>(in.pt.x - b.left) & 0xFFFF));
    // The buttons (as the swap makes them) and the Shift and Ctrl keys held.
    bool left = physicalDown_.count(buttonsSwapped ? VkRButton : VkLButton) != 0;
    bool right = physicalDown_.count(buttonsSwapped ? VkLButton : VkRButton) != 0;
    m.wParam = (left ? mk::LButton : 0u) | (right ? mk::RButton : 0u) |
               (physicalDown_.count(VkMButton) ? mk::MButton : 0u) | (physicalDown_.count(0x10) ? mk::Shift : 0u) |
               (physicalDown_.count(0x11) ? mk::Control : 0u);
    if (in.message == WmMouseWheel) {
      // The wheel's message carries the pointer in screen coordinates.
      m.wParam |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(in.wheel)) << 16;
      m.lParam = static_cast<std::int64_t>((static_cast<std::uint32_t>(in.pt.y) & 0xFFFF) << 16 |
                                           (static_cast<std::uint32_t>(in.pt.x) & 0xFFFF));
    }
  }
  // Behind a modal form the program's other windows take nothing.
  if (win->disabled) {
    if (in.message != WmMouseMove && in.message != 0xA0) trace_.Add("input", "refused by disabled " + win->spec.className);
    return;
  }
  // The program that takes it received the last input: the foreground lock lets it act.
  lastInputProcess_ = win->process;
  lastInputAt_ = elapsed_;
  // Moves are too many to list; every other message shows where it went.
  if (in.message != WmMouseMove && in.message != 0xA0) trace_.Add("input", win->spec.className + " " + what);
  if (win->procedure) {
    queues_[win->process].push_back({target, m});
    return;
  }
  win->received.push_back(m);
  // A foreign program answers a press by painting its window afresh (a slide
  // show shows its next slide): what was left on the screen over it goes.
  static constexpr std::uint32_t Presses[] = {0x201, 0x203, 0x204, 0x206, 0x207, 0x209, WmKeyDown, WmSysKeyDown};
  if (std::find(std::begin(Presses), std::end(Presses), in.message) != std::end(Presses)) RepaintWindow(target);
}

void SimDesktop::InvertDesktopLine(Point from, Point to) {
  auto it = std::find_if(invertedLines_.begin(), invertedLines_.end(),
                         [&](const auto& l) { return l.first == from && l.second == to; });
  // Inverting twice gives back the pixels: the line is gone.
  if (it != invertedLines_.end())
    invertedLines_.erase(it);
  else
    invertedLines_.emplace_back(from, to);
  // And on the screen's pixels, with the arrow's pen: drawn twice, they are as they were.
  gfx::Canvas canvas(framebuffer_);
  canvas.setPen({gfx::PenStyle::Solid, 3, gfx::Rgb(0, 0, 255), gfx::LineCap::Flat, gfx::LineJoin::Round});
  canvas.setRop2(gfx::Rop2::NotXorPen);
  canvas.MoveTo(from.x - screenArea_.left, from.y - screenArea_.top);
  canvas.LineTo(to.x - screenArea_.left, to.y - screenArea_.top);
  trace_.Add("screen", "invert line " + At(from) + " " + At(to));
}

}  // namespace platform::sim
