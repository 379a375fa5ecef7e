// The program on a simulated desktop with a slide show filling the screen,
// for the screen tools: a tool of a kind bound to an event and fired, the
// screen read back as a screenshot would, and a picture whose every pixel
// says where it came from, put on the screen for the snapshot to take.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/sim_desktop.h"
#include "test_support/sim_fixture.h"
#include "tool/T_tool.h"
#include "tool/tool_state.h"
#include "triggers/a_trigger.h"

namespace tools::screen::test {

inline constexpr gfx::Color SlideColor = gfx::Rgb(250, 250, 250);

inline platform::sim::DesktopOptions Monitor(int width, int height) {
  platform::sim::DesktopOptions o;
  o.primaryMonitor = {0, 0, width, height};
  return o;
}

// The colour of pixel (x, y) of the coordinate picture: red the low byte of
// x, green the low byte of y, blue their high nibbles. Every pixel of a
// screen up to 4096 x 4096 differs from every other.
constexpr gfx::Color Encoded(int x, int y) {
  return gfx::Rgb(x & 0xFF, y & 0xFF, ((x >> 8) & 0x0F) | (((y >> 8) & 0x0F) << 4));
}
inline gfx::Bitmap CoordinatePicture(int width, int height) {
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, Encoded(x, y));
  return b;
}

class ScreenToolTest : public test_support::SimTest {
 protected:
  explicit ScreenToolTest(platform::sim::DesktopOptions options = Monitor(800, 600)) : SimTest(std::move(options)) {}

  void SetUp() override {
    StartProgram();
    const platform::Rect m = desktop().options().primaryMonitor;
    slides = ForeignWindow("screenClass", m);
    desktop().SetWindowColor(slides, SlideColor);
    desktop().SetForegroundRaw(slides);
  }

  int Width() { return desktop().options().primaryMonitor.right; }
  int Height() { return desktop().options().primaryMonitor.bottom; }

  // The coordinate picture over the whole screen, as the slide shows it.
  void ShowCoordinates() { desktop().PutOnScreen({0, 0}, CoordinatePicture(Width(), Height())); }

  // A tool of kind T bound to `code`, set up by `setup`, fired and started.
  template <class T, class Setup>
  T& Fire(Setup setup, int code = 3001) {
    triggers::GetOrCreateTrigger(code);
    auto t = tool::MakeTool<T>();
    auto& ref = static_cast<T&>(*t);
    setup(ref);
    ref.Refresh();
    triggers::BindTool(code, std::move(t));
    triggers::FireEvent(code);
    desktop().AdvanceBy(1);
    EXPECT_TRUE(ref.Running) << "the tool did not start";
    return ref;
  }

  gfx::Bitmap Screen() {
    gfx::Bitmap all;
    EXPECT_TRUE(desktop().CaptureScreen(desktop().screenArea(), all));
    return all;
  }
  gfx::Color At(int x, int y) {
    gfx::Bitmap one;
    if (!desktop().CaptureScreen({x, y, x + 1, y + 1}, one)) return gfx::InvalidColor;
    return one.pixel(0, 0);
  }

  using Button = platform::sim::SimDesktop::Button;
  void Move(int x, int y) {
    desktop().MoveMouse({x, y});
    desktop().DispatchAll();
  }
  void Press(Button b) {
    desktop().PressButton(b, true);
    desktop().DispatchAll();
  }
  void Release(Button b) {
    desktop().PressButton(b, false);
    desktop().DispatchAll();
  }
  void Key(std::uint32_t vk) {
    desktop().Key(vk, true);
    desktop().Key(vk, false);
    desktop().DispatchAll();
  }

  platform::WindowHandle slides;
};

}  // namespace tools::screen::test
