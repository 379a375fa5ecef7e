// Mouse, keys and wheel over the tool window, as the presenter makes them on
// the simulated desktop, reach the active tool as the tool's operations.
#include <functional>

#include "session/A_prefs.h"
#include "toolwindow/tests/toolwindow_fixture.h"

namespace toolwindow::test {
namespace {

using Button = platform::sim::SimDesktop::Button;
using Log = std::vector<std::string>;

// Clicks, long presses, right drags and double clicks by the buttons' timing:
// a press released within 500 ms is a click, one held longer a long press
// (and no click), the right button moved more than 5 pixels a right drag.
// The hold is looked at by the 50 ms timer, which the clock's 15.6 ms steps
// make a 62.5 ms beat: a long press shows at the first beat past 500 ms.
struct Timing {
  const char* name;
  std::function<void(ToolWindowTest&)> play;
  Log expected;
};

class ClickTiming : public ToolWindowTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(ClickTiming, ReachesTheToolAs) {
  test_support::TInkTool& ink = StartInk();
  ink.RightClickEnds = false;  // so that every release shows
  Move(200, 200);
  ClearLog();
  GetParam().play(*this);
  desktop().DispatchAll();
  EXPECT_EQ(InkLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClickTiming,
    ::testing::Values(
        Timing{"LeftReleasedAfter300",
               [](ToolWindowTest& c) {
                 c.Press(Button::Left);
                 c.Wait(300);
                 c.Release(Button::Left);
               },
               {"down left 200,200", "click left 200,200", "up left 200,200"}},
        Timing{"LeftHeld700",
               [](ToolWindowTest& c) {
                 c.Press(Button::Left);
                 c.Wait(700);
                 c.Release(Button::Left);
               },
               {"down left 200,200", "long press left 200,200", "up left 200,200"}},
        Timing{"MiddleHeld700",
               [](ToolWindowTest& c) {
                 c.Press(Button::Middle);
                 c.Wait(700);
                 c.Release(Button::Middle);
               },
               {"down middle 200,200", "long press middle 200,200", "up middle 200,200"}},
        Timing{"RightMoved6",
               [](ToolWindowTest& c) {
                 c.Press(Button::Right);
                 c.Wait(20);
                 c.Move(206, 200);
                 c.Wait(100);
                 c.Move(230, 200);
                 c.Wait(100);
                 c.Release(Button::Right);
               },
               {"down right 200,200", "right drag right 206,200", "click right 230,200", "up right 230,200"}},
        Timing{"RightMoved5",
               [](ToolWindowTest& c) {
                 c.Press(Button::Right);
                 c.Wait(20);
                 c.Move(205, 195);
                 c.Wait(100);
                 c.Release(Button::Right);
               },
               {"down right 200,200", "click right 205,195", "up right 205,195"}},
        Timing{"LeftDoubleClick",
               [](ToolWindowTest& c) {
                 c.Press(Button::Left);
                 c.Wait(50);
                 c.Release(Button::Left);
                 c.Wait(100);
                 c.Press(Button::Left);
                 c.Wait(50);
                 c.Release(Button::Left);
               },
               {"down left 200,200", "click left 200,200", "up left 200,200", "double click",
                "down left 200,200 double", "click left 200,200", "up left 200,200"}}),
    [](const ::testing::TestParamInfo<Timing>& info) { return std::string(info.param.name); });

TEST_F(ToolWindowTest, TheRightReleaseAndEscEndTheToolUnlessItSaysOtherwise) {
  test_support::TInkTool& ink = StartInk();
  Move(200, 200);
  Press(Button::Right);
  Release(Button::Right);
  desktop().DispatchAll();
  EXPECT_FALSE(ink.Running);
  EXPECT_EQ(InkLog().back(), "stop");
  triggers::DeleteTrigger(3001);
  desktop().AdvanceBy(2000);

  test_support::TInkTool& second = StartInk();
  ClearLog();
  Key('A');
  Key(27);
  EXPECT_EQ(InkLog(), (Log{"key down 65", "key up 65", "key down 27", "stop"}));
  EXPECT_FALSE(second.Running);
}

TEST_F(ToolWindowTest, TheWheelReachesTheToolThenItsWheelSteps) {
  StartInk();
  Move(300, 300);
  ClearLog();
  desktop().Wheel(-120);
  desktop().Wheel(120);
  desktop().DispatchAll();
  EXPECT_EQ(InkLog(), (Log{"wheel -120", "wheel down", "wheel 120", "wheel up"}));
}

TEST_F(ToolWindowTest, ADrawnStrokeShowsAtOnceWhereItWasDrawn) {
  test_support::TInkTool& ink = StartInk();
  ink.width = 3;
  Move(100, 300);
  Press(Button::Left);
  for (int x = 120; x <= 300; x += 20) Move(x, 300);
  Release(Button::Left);
  desktop().DispatchAll();
  for (int x = 110; x <= 290; x += 30) EXPECT_EQ(At(x, 300), InkColor) << x;
  EXPECT_EQ(At(200, 320), SlideColor);
  // What the window shows is its Surface.
  EXPECT_EQ(ink.Surface->pixel(200, 300), InkColor);
}

TEST_F(ToolWindowTest, OnlyARunningActiveToolIsCalled) {
  // The shared window stays after its tool; input over it then calls nobody.
  test_support::TInkTool& ink = Bind(3001);
  ink.WindowMode = 1;
  ink.RightClickEnds = false;
  triggers::FireEvent(3001);
  desktop().AdvanceBy(1);
  ink.Deactivate();
  ASSERT_NE(SharedToolWindow(), nullptr);
  ClearLog();
  Move(300, 300);
  Press(Button::Left);
  Wait(700);
  Release(Button::Left);
  desktop().Wheel(120);
  Key('A');
  desktop().AdvanceBy(200);
  EXPECT_EQ(InkLog(), Log{});
}

class TwoMonitors : public ToolWindowTest {
 protected:
  static platform::sim::DesktopOptions Layout() {
    platform::sim::DesktopOptions o = OneMonitor();
    o.extraMonitors = {{800, 0, 1440, 480}};
    return o;
  }
  TwoMonitors() : ToolWindowTest(Layout()) {}
};

TEST_F(TwoMonitors, LeavingTheToolAreaAndComingBackAreReported) {
  session::Prefs().MonitorNum = 1;  // the tool area is the primary monitor
  Move(400, 300);
  test_support::TInkTool& ink = StartInk();
  EXPECT_EQ(ink.ScreenRect, (platform::Rect{0, 0, 800, 600}));
  ClearLog();
  Move(1000, 200);  // onto the second monitor
  Wait(100);
  Move(700, 200);
  Wait(100);
  EXPECT_EQ(InkLog(), (Log{"leave", "enter"}));
}

}  // namespace
}  // namespace toolwindow::test
