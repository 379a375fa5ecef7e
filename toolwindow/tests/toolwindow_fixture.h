// The program on a simulated desktop with a slide show filling the screen and
// an ink tool (test_support's TInkTool) to start: what the tool window tests
// share. Pixels are read from the desktop's framebuffer, as a screenshot would.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "session/screen_metrics.h"
#include "test_support/sim_fixture.h"
#include "test_support/test_tools.h"
#include "tool/tool_state.h"
#include "toolwindow/tool_windows.h"
#include "toolwindow/toolwindow_state.h"
#include "triggers/a_trigger.h"

namespace toolwindow::test {

inline constexpr gfx::Color SlideColor = gfx::Rgb(250, 250, 250);
inline constexpr gfx::Color NextSlideColor = gfx::Rgb(255, 255, 0);
inline constexpr gfx::Color InkColor = gfx::Rgb(255, 0, 0);

inline platform::sim::DesktopOptions OneMonitor() {
  platform::sim::DesktopOptions o;
  o.primaryMonitor = {0, 0, 800, 600};
  return o;
}

class ToolWindowTest : public test_support::SimTest {
 protected:
  explicit ToolWindowTest(platform::sim::DesktopOptions options = OneMonitor()) : SimTest(std::move(options)) {}

  void SetUp() override {
    test_support::RegisterTestKinds();
    StartProgram();
    slides = ForeignWindow("screenClass", {0, 0, 800, 600});
    desktop().SetWindowColor(slides, SlideColor);
    desktop().SetForegroundRaw(slides);
  }

  // An ink tool bound to an event code, fired and started.
  test_support::TInkTool& StartInk(int code = 3001, std::uint8_t closeMode = 1) {
    test_support::TInkTool& ink = Bind(code);
    ink.CloseMode = closeMode;
    triggers::FireEvent(code);
    desktop().AdvanceBy(1);
    return ink;
  }
  test_support::TInkTool& Bind(int code) {
    triggers::GetOrCreateTrigger(code);
    auto t = tool::MakeTool<test_support::TInkTool>();
    auto& ref = static_cast<test_support::TInkTool&>(*t);
    ref.ink = InkColor;
    triggers::BindTool(code, std::move(t));
    return ref;
  }

  gfx::Color At(int x, int y) {
    gfx::Bitmap one;
    if (!desktop().CaptureScreen({x, y, x + 1, y + 1}, one)) return gfx::InvalidColor;
    return one.pixel(0, 0);
  }
  gfx::Bitmap Screen() {
    gfx::Bitmap all;
    EXPECT_TRUE(desktop().CaptureScreen(desktop().screenArea(), all));
    return all;
  }
  // The tool's own log lines ("ink ..."), in order.
  std::vector<std::string> InkLog() {
    std::vector<std::string> out;
    for (const auto& line : test_support::ToolLog())
      if (line.rfind("ink ", 0) == 0) out.push_back(line.substr(4));
    return out;
  }
  void ClearLog() { test_support::ToolLog().clear(); }

 public:
  // Input as the presenter makes it, with the clock moving between steps.
  void Press(platform::sim::SimDesktop::Button b) { desktop().PressButton(b, true); }
  void Release(platform::sim::SimDesktop::Button b) { desktop().PressButton(b, false); }
  void Move(int x, int y) { desktop().MoveMouse({x, y}); }
  void Wait(std::uint64_t ms) { desktop().AdvanceBy(ms); }
  void Key(std::uint32_t vk) {
    desktop().Key(vk, true);
    desktop().Key(vk, false);
    desktop().DispatchAll();
  }

 protected:
  platform::WindowHandle slides;
};

}  // namespace toolwindow::test
