// The colour and width pop-ups over the tool window: opened by the tool's
// keys or the wheel on the entry nearest the tool's value, stepped round the
// ends, applied on a click or a second after the last step, and closed
// without applying when the tool ends.
#include "toolwindow/tests/toolwindow_fixture.h"

namespace toolwindow::test {
namespace {

using Button = platform::sim::SimDesktop::Button;
using Log = std::vector<std::string>;
constexpr std::uint16_t Up = 38, Down = 40, Left = 37, Right = 39;

class PickerTest : public ToolWindowTest {
 protected:
  test_support::TInkTool& Start(gfx::Color ink, int width) {
    test_support::TInkTool& t = Bind(3001);
    t.ink = ink;
    t.width = width;
    t.ColorNextKey = Up;
    t.ColorPrevKey = Down;
    t.WidthNextKey = Right;
    t.WidthPrevKey = Left;
    triggers::FireEvent(3001);
    desktop().AdvanceBy(1);
    form = FormOf(t);
    return t;
  }
  TToolForm* form = nullptr;
};

TEST_F(PickerTest, ThePopUpOpensOnTheNearestEntryAndStepsRoundTheEnds) {
  struct Case {
    const char* name;
    gfx::Color ink;
    std::uint16_t key;
    int expectedIndex;
  } cases[] = {
      {"black is the last entry; forward wraps to the first", 0x000000, Up, 0},
      {"red is the first; back wraps to the last", 0x0000FF, Down, 10},
      {"dark red is nearest red; forward gives blue", 0x000080, Up, 1},
      {"grey 0x606060: olive and teal tie, the first wins; back gives cyan", 0x606060, Down, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.ink, 4);
    ASSERT_NE(form, nullptr);
    Key(c.key);
    EXPECT_EQ(form->OpenPickerKind(), PickerKind::Color);
    EXPECT_EQ(form->PickerIndex(), c.expectedIndex);
    ExitToolWindows();
    triggers::DeleteTrigger(3001);
  }
}

TEST_F(PickerTest, ItClosesItselfASecondAfterTheLastStepAndTheToolGetsTheColour) {
  Start(0x0000FF, 4);
  Move(100, 100);
  ClearLog();
  Key(Up);  // opens on red, steps to blue
  Wait(600);
  Key(Up);  // green
  ASSERT_TRUE(desktop().cursorClip.has_value());
  EXPECT_EQ(*desktop().cursorClip, (platform::Rect{100, 100, 101, 101}));  // the cursor stays still
  Wait(900);
  EXPECT_TRUE(form->OpenPickerKind().has_value());  // 900 ms after the last step
  Wait(200);
  EXPECT_FALSE(form->OpenPickerKind().has_value());
  EXPECT_FALSE(desktop().cursorClip.has_value());
  EXPECT_EQ(InkLog(), (Log{"pick colour " + std::to_string(0x00FF00)}));
}

TEST_F(PickerTest, ItShowsAtTheCursorInsideTheWindowWithTheMarkerUnderTheChoice) {
  Start(0x0000FF, 4);
  Move(700, 580);  // too near the right and bottom edges for the 400 x 50 panel
  Key(Up);
  const PanelWindow* panel = form->OpenPicker();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->bounds(), (platform::Rect{400, 550, 800, 600}));
  // Entry 1 (blue) framed in black at (1 * 36 + 4, 4) of the panel; the marker under it.
  EXPECT_EQ(At(400 + 40, 550 + 4), gfx::Color{0x000000});
  EXPECT_EQ(At(400 + 50, 550 + 20), gfx::Color{0xFF0000});
  EXPECT_EQ(At(400 + 42 + 10, 550 + 41), gfx::Color{0xFFFFFF});  // inside the marker
  EXPECT_NE(At(400 + 6 + 10, 550 + 41), gfx::Color{0xFFFFFF});   // none under entry 0
  Key(Up);
  EXPECT_EQ(At(400 + 6 + 10, 550 + 41), gfx::Color{0xF0F0F0});
  EXPECT_EQ(At(400 + 78 + 10, 550 + 41), gfx::Color{0xFFFFFF});
}

TEST_F(PickerTest, AClickAppliesTheChoiceAndIsNoClickForTheTool) {
  Start(0x0000FF, 4);
  Move(300, 300);
  Key(Right);  // the width pop-up: 4 is entry 1, one step gives 6
  ClearLog();
  Press(Button::Left);
  Release(Button::Left);
  desktop().DispatchAll();
  EXPECT_EQ(InkLog(), (Log{"pick width 6"}));
  EXPECT_FALSE(form->OpenPickerKind().has_value());
  // Closed, the next click is the tool's again.
  ClearLog();
  Press(Button::Left);
  Release(Button::Left);
  desktop().DispatchAll();
  EXPECT_EQ(InkLog().front(), "down left 300,300");
}

TEST_F(PickerTest, TheOtherPopUpClosesWithItsChoice) {
  Start(0x0000FF, 4);
  ClearLog();
  Key(Up);     // colour: blue
  Key(Right);  // the width pop-up takes over; the colour chosen is kept
  EXPECT_EQ(InkLog(), (Log{"pick colour " + std::to_string(0xFF0000)}));
  EXPECT_EQ(form->OpenPickerKind(), PickerKind::Width);
}

TEST_F(PickerTest, TheWheelStepsTheColoursWhenTheToolSaysSo) {
  test_support::TInkTool& t = Start(0x0000FF, 4);
  t.WheelStepsColor = true;
  Move(300, 300);
  ClearLog();
  desktop().Wheel(-120);  // down: forward
  desktop().Wheel(-120);
  desktop().Wheel(120);  // up: back
  desktop().DispatchAll();
  EXPECT_EQ(form->PickerIndex(), 1);
  EXPECT_EQ(InkLog(), (Log{"wheel -120", "wheel -120", "wheel 120"}));
}

// The tool ends while its pop-up is open: on a private window and on the
// shared one (which stays), the pop-up goes and nobody gets a choice, not
// even a second later when its time would have run out.
TEST_F(PickerTest, EndingTheToolClosesThePopUpWithoutApplyingIt) {
  for (int windowMode : {0, 1}) {
    SCOPED_TRACE(windowMode ? "shared window" : "private window");
    test_support::TInkTool& t = Bind(3001);
    t.WindowMode = static_cast<std::uint8_t>(windowMode);
    t.ColorNextKey = Up;
    triggers::FireEvent(3001);
    desktop().AdvanceBy(1);
    TToolForm* f = FormOf(t);
    ASSERT_NE(f, nullptr);
    Key(Up);
    ASSERT_TRUE(f->OpenPickerKind().has_value());
    ClearLog();
    t.Deactivate();
    Wait(1500);
    EXPECT_EQ(InkLog(), (Log{"stop"}));
    EXPECT_FALSE(desktop().cursorClip.has_value());
    if (windowMode == 1) {
      ASSERT_EQ(SharedToolWindow(), f);
      EXPECT_FALSE(f->OpenPickerKind().has_value());
    }
    ExitToolWindows();
    triggers::DeleteTrigger(3001);
  }
}

}  // namespace
}  // namespace toolwindow::test
