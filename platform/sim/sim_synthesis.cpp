// Input a program synthesizes on the simulated desktop: recorded with the
// foreground window it met, then handed to the desktop's input as a keyboard
// or mouse would make it, so hooks see it and the focus or the window under
// the pointer gets it, as on Windows. A button event stands for the physical
// button: a swap of the buttons applies to it as to the user's hand.
#include <cstdio>

#include "platform/sim/sim_desktop.h"

namespace platform::sim {
namespace {

std::string Hex(std::uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, v);
  return buf;
}

const char* ActionName(MouseAction a) {
  switch (a) {
    case MouseAction::LeftDown: return "left down";
    case MouseAction::LeftUp: return "left up";
    case MouseAction::RightDown: return "right down";
    case MouseAction::RightUp: return "right up";
    case MouseAction::MiddleDown: return "middle down";
    case MouseAction::MiddleUp: return "middle up";
  }
  return "?";
}

}  // namespace

void SimDesktop::SynthesizeKey(int process, std::uint8_t vk, std::uint16_t scanCode, bool up) {
  SynthesizedInput in;
  in.process = process;
  in.keyboard = true;
  in.virtualKey = vk;
  in.scanCode = scanCode;
  in.up = up;
  in.foreground = foreground_;
  synthesized_.push_back(in);
  SimWindow* w = Window(foreground_);
  trace_.Add("synth", std::string("key ") + (up ? "up " : "down ") + Hex(vk, 2) + " scan " + Hex(scanCode, 2) + " " +
                          (w ? w->spec.className : std::string("(no window)")));
  KeyWithScanCode(vk, !up, scanCode);
}

void SimDesktop::SynthesizeMouse(int process, MouseAction action) {
  SynthesizedInput in;
  in.process = process;
  in.mouse = action;
  in.up = action == MouseAction::LeftUp || action == MouseAction::RightUp || action == MouseAction::MiddleUp;
  in.foreground = foreground_;
  synthesized_.push_back(in);
  SimWindow* under = Window(TopLevelAt(cursor));
  trace_.Add("synth", std::string("mouse ") + ActionName(action) + " at " + std::to_string(cursor.x) + "," +
                          std::to_string(cursor.y) + " " + (under ? under->spec.className : std::string("(no window)")));
  Button b = action == MouseAction::LeftDown || action == MouseAction::LeftUp     ? Button::Left
             : action == MouseAction::RightDown || action == MouseAction::RightUp ? Button::Right
                                                                                   : Button::Middle;
  PressButton(b, !in.up);
}

}  // namespace platform::sim
