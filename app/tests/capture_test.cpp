// The mouse captured for a tool: relative motion with the pointer frozen, or,
// without a relative reader, the hook library's cursor lock inside the
// virtual screen, whatever the monitors' coordinates.
#include <gtest/gtest.h>

#include "app/capture.h"
#include "app/hook_state.h"
#include "platform/sim/sim_relative_mouse.h"
#include "test_support/sim_fixture.h"
#include "test_support/test_tools.h"
#include "tool/tool_state.h"
#include "triggers/a_trigger.h"

namespace {

using test_support::ToolLog;
using Log = std::vector<std::string>;

platform::sim::DesktopOptions Layout(std::vector<platform::Rect> extra) {
  platform::sim::DesktopOptions o;
  o.extraMonitors = std::move(extra);
  return o;
}

class CaptureTest : public test_support::SimTest {
 protected:
  explicit CaptureTest(platform::sim::DesktopOptions o = {}) : SimTest(std::move(o)) {}
  void SetUp() override {
    test_support::RegisterTestKinds();
    ToolLog().clear();
    StartProgram();
    auto t = tool::MakeTool<test_support::TLogTool>();
    t->UCap = "wheel";
    t->CapturesMouse = true;
    capturing = t.get();
    triggers::GetOrCreateTrigger(3100);
    triggers::BindTool(3100, std::move(t));
  }
  void Fire() {
    triggers::FireEvent(3100);
    desktop().AdvanceBy(1);
    ASSERT_TRUE(capturing->Running);
  }
  tool::TTool* capturing = nullptr;
};

TEST_F(CaptureTest, RunningToolGetsTheMouseMotionReversedWhileThePointerStaysPut) {
  desktop().cursor = {300, 200};
  Fire();
  EXPECT_EQ(app::HookData()->DirectInputActive, 1);
  EXPECT_EQ(app::HookData()->CursorLocked, 0);
  EXPECT_EQ(desktop().cursorClip, (platform::Rect{300, 200, 301, 201}));
  ToolLog().clear();
  // Two physical moves between two reads arrive as one sum (the beat comes
  // within 100 ms whatever its phase); beats without motion bring nothing.
  platform::sim::MoveMouseRelative(desktop(), {5, -3});
  platform::sim::MoveMouseRelative(desktop(), {2, 10});
  EXPECT_EQ(desktop().cursor, (platform::Point{300, 200}));
  desktop().AdvanceBy(100);
  EXPECT_EQ(ToolLog(), (Log{"relative -7,-7 wheel"}));
  ToolLog().clear();
  desktop().AdvanceBy(100);
  EXPECT_EQ(ToolLog(), Log{});
  capturing->Deactivate();
  EXPECT_EQ(app::HookData()->DirectInputActive, 0);
  EXPECT_FALSE(desktop().cursorClip.has_value());
  EXPECT_TRUE(trace().Contains("relative-mouse closed"));
  // Motion after the end reaches nobody, and the next capture starts from zero.
  platform::sim::MoveMouseRelative(desktop(), {40, 40});
  EXPECT_EQ(app::ReadRelativeMotion(), std::nullopt);
  Fire();
  ToolLog().clear();
  desktop().AdvanceBy(100);
  EXPECT_EQ(ToolLog(), Log{});
}

// A monitor left of and above the primary one: the virtual screen runs from
// (-1280, -200) to (1024, 824), and the lock keeps 20 pixels from its edges.
class CursorLockTest : public CaptureTest {
 protected:
  CursorLockTest() : CaptureTest(Layout({{-1280, -200, 0, 824}})) {}
};

TEST_F(CursorLockTest, WithoutARelativeReaderTheHookLibraryHoldsThePointerInsideTheVirtualScreen) {
  desktop().mouseCounts.available = false;
  struct Case {
    platform::Point at, locked;
  } cases[] = {
      {{-1280, -200}, {-1260, -180}},  // the far corner of the left monitor
      {{-700, 300}, {-700, 300}},      // well inside: stays
      {{1023, 823}, {1004, 804}},      // the primary monitor's far corner
      {{5, 3}, {5, 3}},                // near the primary's origin, far from the virtual screen's edges
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    desktop().cursor = c.at;
    Fire();
    shared::Point32 lock = app::HookData()->LockPoint;  // a packed field: copy before comparing
    EXPECT_EQ(app::HookData()->CursorLocked, 1);
    EXPECT_EQ(app::HookData()->DirectInputActive, 0);
    EXPECT_EQ((platform::Point{lock.x, lock.y}), c.locked);
    EXPECT_EQ(desktop().cursor, c.locked);
    capturing->Deactivate();
    EXPECT_EQ(app::HookData()->CursorLocked, 0);
  }
}

TEST(LockedCursorPoint, AScreenNarrowerThanTheMarginsLocksAtItsCentre) {
  EXPECT_EQ(app::LockedCursorPoint({0, 0}, {-100, -50, -70, 10}), (platform::Point{-85, -10}));
  EXPECT_EQ(app::LockedCursorPoint({-99, 5}, {-100, -50, -60, 10}), (platform::Point{-80, -10}));
}

}  // namespace
