// The toolbar shown by its event on the simulated desktop: where it opens, the
// cursor held in it, stepping from button to button, choosing a button with
// the mouse or by resting on it, and the ways it closes.
#include "app/hook_state.h"
#include "platform/messages.h"
#include "session/program_window.h"
#include "shared/globtr_access.h"
#include "tools/toolbar/tests/toolbar_fixture.h"

namespace tools::toolbar::test {
namespace {

using Button = platform::sim::SimDesktop::Button;
constexpr int Event = 104;

platform::sim::DesktopOptions OneMonitor() {
  platform::sim::DesktopOptions o;
  o.primaryMonitor = {0, 0, 800, 600};
  return o;
}

class ToolbarWindowTest : public ToolbarTest {
 protected:
  ToolbarWindowTest() : ToolbarTest(OneMonitor()) {}

  void SetUp() override {
    StartProgram();
    slides = ForeignWindow("screenClass", {0, 0, 800, 600});
    desktop().SetForegroundRaw(slides);
    bar = &NewToolbar(Event);
    bar->EnsureToolbarNum();
    test_support::ToolLog().clear();
  }

  // The toolbar's event with the cursor at a point; the toolbar starts.
  void Open(platform::Point cursor = {400, 300}) {
    desktop().MoveMouse(cursor);
    Fire();
    ASSERT_TRUE(TabBar().Visible());
  }
  void Fire() {
    triggers::FireEvent(Event);
    desktop().AdvanceBy(1);
  }
  platform::Point Cursor() { return desktop().cursor; }
  // The screen centre of a button of the shown toolbar.
  platform::Point Centre(int row, int col) {
    platform::Rect b = ButtonRect(TabBar().Shape(), row, col);
    platform::Rect w = TabBar().Bounds();
    return {w.left + b.left + b.Width() / 2, w.top + b.top + b.Height() / 2};
  }
  void Click(platform::Point at) {
    desktop().MoveMouse(at);
    desktop().PressButton(Button::Left, true);
    desktop().AdvanceBy(50);
    desktop().PressButton(Button::Left, false);
    desktop().DispatchAll();
  }
  bool Executed(const std::string& caption) { return Logged("execute " + caption); }
  bool ToolbarRunning() { return bar->Running; }

  platform::WindowHandle slides;
  TTabBarTool* bar = nullptr;
};

TEST_F(ToolbarWindowTest, ItOpensAtTheCursorOnTopHoldingTheCursorOverItsFirstButton) {
  Open({400, 300});
  TTabBar& w = TabBar();
  // One row of eight small buttons: 264 x 42, the first button's top-left
  // (4, 5 in the window) 16 pixels up and left of the cursor.
  EXPECT_EQ(w.Bounds(), (platform::Rect{380, 279, 644, 321}));
  EXPECT_EQ(desktop().cursorClip, (platform::Rect{384, 286, 632, 307}));
  EXPECT_EQ(Cursor(), (platform::Point{400, 300}));
  const platform::sim::SimWindow* sw = desktop().Window(w.Handle());
  ASSERT_TRUE(sw);
  EXPECT_TRUE(sw->visible);
  EXPECT_TRUE(sw->topmost);
  EXPECT_FALSE(sw->parent) << "unowned, so that the hook library meets its class at the top";
  EXPECT_EQ(desktop().TopLevelAt({400, 300}), w.Handle());
  EXPECT_EQ(desktop().foreground(), slides) << "the presenter's program keeps the keyboard";
  const shared::MouseHookSharedData* d = app::HookData();
  ASSERT_TRUE(d);
  const shared::Rect32 published = GLOBTR_LOAD(d, ToolbarRect);
  EXPECT_EQ((std::array{published.left, published.top, published.right, published.bottom}),
            (std::array{380, 279, 644, 321}));

  // The cursor cannot leave it.
  desktop().MoveMouse({10, 10});
  EXPECT_EQ(Cursor(), (platform::Point{384, 286}));
  EXPECT_TRUE(ToolbarRunning());

  // Esc's way of ending it: the tool ends, the window hides, the cursor goes free.
  bar->Deactivate();
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(desktop().cursorClip);
  EXPECT_EQ(GLOBTR_LOAD(d, ToolbarRect).right, 0);
  EXPECT_FALSE(desktop().Window(w.Handle())->visible);
}

TEST_F(ToolbarWindowTest, FiringItsEventAgainStepsTheCursorOnWrappingAtTheEnd) {
  Open();
  desktop().MoveMouse(Centre(0, 7));
  desktop().DispatchAll();
  std::vector<platform::Point> seen;
  for (int i = 0; i < 3; ++i) {
    Fire();
    seen.push_back(Cursor());
  }
  EXPECT_EQ(seen, (std::vector{Centre(0, 0), Centre(0, 1), Centre(0, 2)}));
  EXPECT_TRUE(ToolbarRunning()) << "its own event steps, it does not end the toolbar";
}

// Stepping over a grid of two rows of three on the second of two tabs, by the
// wheel (down: on; up: back) and the right button.
TEST_F(ToolbarWindowTest, TheWheelAndTheRightButtonStepRowByRowBothWays) {
  bar->NumTabs = 2;
  bar->NumRows = 2;
  bar->NumCols = 3;
  bar->ActiveTab = 1;
  Open();
  EXPECT_EQ(TabBar().ActivePage(), 1);
  EXPECT_EQ(Cursor(), Centre(0, 0));
  struct Step {
    const char* how;
    int row, col;
  } steps[] = {{"up", 1, 2}, {"up", 1, 1}, {"down", 1, 2}, {"down", 0, 0}, {"right", 0, 1},
               {"right", 0, 2}, {"right", 1, 0}, {"up", 0, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.how) + " to " + std::to_string(s.row) + "," + std::to_string(s.col));
    if (std::string(s.how) == "right") {
      desktop().PressButton(Button::Right, true);
      desktop().PressButton(Button::Right, false);
    } else {
      desktop().Wheel(std::string(s.how) == "down" ? -120 : 120);
    }
    desktop().DispatchAll();
    EXPECT_EQ(Cursor(), Centre(s.row, s.col));
    ASSERT_TRUE(TabBar().HoverButton());
    EXPECT_EQ(*TabBar().HoverButton(), (GridPlace{1, s.row, s.col}));
  }
  EXPECT_TRUE(ToolbarRunning()) << "the right button does not end a toolbar";

  // The right button on the tab strip turns to the next tab, wrapping.
  const platform::Rect w = TabBar().Bounds();
  desktop().MoveMouse({w.left + 20, w.top + 12});
  desktop().PressButton(Button::Right, true);
  desktop().PressButton(Button::Right, false);
  desktop().DispatchAll();
  EXPECT_EQ(TabBar().ActivePage(), 0);
  bar->Deactivate();
  EXPECT_EQ(bar->ActiveTab, 0) << "the tab shown last is the one it opens on";
}

TEST_F(ToolbarWindowTest, ClickingAButtonEndsTheToolbarAndRunsItsToolHalfASecondLater) {
  PutLogTool(ButtonCode(0, {0, 0, 3}), "pen");
  Open();
  Click(Centre(0, 3));
  EXPECT_FALSE(ToolbarRunning());
  EXPECT_FALSE(TabBar().Visible());
  EXPECT_FALSE(desktop().cursorClip);
  desktop().AdvanceBy(440);
  EXPECT_FALSE(Executed("pen")) << "not before half a second has passed";
  desktop().AdvanceBy(120);
  EXPECT_TRUE(Executed("pen"));
}

TEST_F(ToolbarWindowTest, ClickingAnEmptyButtonEndsTheToolbarAndRunsNothing) {
  PutLogTool(ButtonCode(0, {0, 0, 3}), "pen");
  Open();
  Click(Centre(0, 4));
  EXPECT_FALSE(ToolbarRunning());
  desktop().AdvanceBy(2000);
  EXPECT_TRUE(test_support::ToolLog().empty());
  EXPECT_FALSE(tool::ActiveTool());
}

// With AutoSelect a resting cursor picks the button under it (never an empty
// one) more than 750 ms after the last move, the first half second after the
// toolbar opens not counting as rest.
TEST_F(ToolbarWindowTest, AutoSelectPicksTheButtonUnderARestingCursor) {
  struct Case {
    const char* name;
    int moveAt;       // ms after opening the cursor moves to column 1; -1: it stays
    int notBefore;    // nothing chosen by then
    int chosenBy;     // the toolbar has ended by then
    bool emptyFirst;  // no tool on column 0
  } cases[] = {
      // The 50 ms timer beats every 62.5 ms on the 15.6 ms system clock: the
      // choice comes at the first beat after the rest.
      {"resting from the start", -1, 1250, 1330, false},
      {"moved at 1000 ms", 1000, 1750, 1830, true},
      {"moved within the first half second", 200, 1250, 1330, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    triggers::DeleteTrigger(ButtonCode(0, {0, 0, 0}));
    if (!c.emptyFirst) PutLogTool(ButtonCode(0, {0, 0, 0}), "first");
    PutLogTool(ButtonCode(0, {0, 0, 1}), "second");
    test_support::ToolLog().clear();
    bar->AutoSelect = true;
    Open();
    const std::uint64_t opened = desktop().Elapsed();
    if (c.moveAt >= 0) {
      desktop().AdvanceTo(opened + static_cast<std::uint64_t>(c.moveAt));
      desktop().MoveMouse(Centre(0, 1));
    }
    desktop().AdvanceTo(opened + static_cast<std::uint64_t>(c.notBefore));
    EXPECT_TRUE(ToolbarRunning());
    desktop().AdvanceTo(opened + static_cast<std::uint64_t>(c.chosenBy));
    EXPECT_FALSE(ToolbarRunning());
    desktop().AdvanceBy(600);
    EXPECT_TRUE(Executed(c.emptyFirst ? "second" : "first"));
    desktop().AdvanceBy(2000);
    if (tool::TTool* t = tool::ActiveTool()) t->Deactivate();
  }
  // An empty button under a resting cursor is never chosen.
  triggers::DeleteTrigger(ButtonCode(0, {0, 0, 0}));
  Open();
  desktop().AdvanceBy(3000);
  EXPECT_TRUE(ToolbarRunning());
}

TEST_F(ToolbarWindowTest, LeavingAFreeCursorsToolbarClosesItUnlessAToolWaitsToStart) {
  bar->KeepCursorOnToolbar = false;
  Open();
  EXPECT_FALSE(desktop().cursorClip);
  desktop().MoveMouse({10, 10});
  desktop().DispatchAll();
  EXPECT_TRUE(ToolbarRunning()) << "the move itself closes nothing: the hook library reports it";
  session::PostCommand(shared::CmdLeftToolbar, 0);
  desktop().DispatchAll();
  EXPECT_FALSE(ToolbarRunning());
  EXPECT_FALSE(TabBar().Visible());

  // The command finds nothing to close now.
  session::PostCommand(shared::CmdLeftToolbar, 0);
  desktop().DispatchAll();
  EXPECT_EQ(trace().Of("command").back().find("127"), 0u);

  // A tool picked on the toolbar waits half a second: the pointer wandering
  // off the next toolbar meanwhile closes nothing.
  desktop().AdvanceBy(2000);
  PutLogTool(ButtonCode(0, {0, 0, 0}), "pen");
  Open();
  tool::State().PendingActivation = triggers::TriggerAt(ButtonCode(0, {0, 0, 0}))->Tool->Id();
  session::PostCommand(shared::CmdLeftToolbar, 0);
  desktop().DispatchAll();
  EXPECT_TRUE(ToolbarRunning());
}

TEST_F(ToolbarWindowTest, ItsCloseRequestEndsTheToolWithoutClosingTheWindowExceptAtSessionEnd) {
  Open();
  const platform::WindowHandle h = TabBar().Handle();
  platform::os().windows().Post(h, {platform::msg::Close, 0, 0});
  desktop().DispatchAll();
  EXPECT_FALSE(ToolbarRunning());
  ASSERT_TRUE(desktop().Window(h)) << "the window stays for the next toolbar";
  desktop().AdvanceBy(1000);
  Open();
  EXPECT_EQ(TabBar().Handle(), h);

  // At session end the window answers yes and lets itself be closed.
  EXPECT_EQ(platform::os().windows().Send(h, {platform::msg::QueryEndSession, 0, 0}), 1);
  EXPECT_TRUE(TabBar().SessionEnding());
}

}  // namespace
}  // namespace tools::toolbar::test
