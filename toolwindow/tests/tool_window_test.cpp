// The tool window on the simulated desktop, judged by the screen's pixels:
// the frozen screen on show, a fill colour, the close modes, the tool area on
// one monitor or all of them, the shared window.
#include "toolwindow/tests/toolwindow_fixture.h"

#include "app/F_main.h"
#include "session/A_prefs.h"
#include "session/program_window.h"
#include "shared/event_codes.h"

namespace toolwindow::test {
namespace {

using Button = platform::sim::SimDesktop::Button;

TEST_F(ToolWindowTest, AToolWindowShowsTheFrozenScreenWithoutChangingAPixel) {
  // Something on the slide that the snapshot must keep: a window over part of it.
  platform::WindowHandle note = ForeignWindow("NOTEPAD", {500, 100, 700, 300});
  desktop().SetWindowColor(note, gfx::Rgb(0, 128, 0));
  gfx::Bitmap before = Screen();
  test_support::TInkTool& ink = StartInk();
  ASSERT_TRUE(ink.Running);
  TToolForm* form = FormOf(ink);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Screen().SamePixels(before));
  EXPECT_TRUE(form->Snapshot.SamePixels(before));
  EXPECT_TRUE(form->Surface.SamePixels(before));
  // The window covers the tool area on top of everything and has the keyboard.
  EXPECT_EQ(process().Bounds(form->Handle()), (platform::Rect{0, 0, 800, 600}));
  EXPECT_EQ(process().TopLevelAt({790, 590}), form->Handle());  // over the taskbar too
  EXPECT_EQ(process().Foreground(), form->Handle());
  // Underneath, the slide show moves on; the frozen picture does not.
  desktop().SetWindowColor(slides, NextSlideColor);
  EXPECT_EQ(At(100, 100), SlideColor);
}

TEST_F(ToolWindowTest, AFillColourFillsBothImagesAndTheScreen) {
  test_support::TInkTool& ink = Bind(3001);
  ink.InitialFill = 0x00FF00;
  triggers::FireEvent(3001);
  desktop().AdvanceBy(1);
  TToolForm* form = FormOf(ink);
  ASSERT_NE(form, nullptr);
  const gfx::Bitmap green(800, 600, 0x00FF00);
  EXPECT_TRUE(form->Snapshot.SamePixels(green));  // not the screen copied over the colour
  EXPECT_TRUE(form->Surface.SamePixels(green));
  EXPECT_EQ(At(400, 300), gfx::Color{0x00FF00});
}

// What each close mode leaves on the screen once the tool ends: the ink is
// drawn, the slide show moved on to its next slide while covered, and (where
// the drawing board's shared window is open under the tool) the board's page
// changed too.
TEST_F(ToolWindowTest, CloseModesByThePixelsTheyLeave) {
  constexpr gfx::Color BoardPage = gfx::Rgb(0, 0, 255);
  struct Case {
    std::uint8_t mode;
    bool sharedWindowOpen;
    gfx::Color atInk, elsewhere;
  } cases[] = {
      {0, false, InkColor, SlideColor},            // the last picture stays
      {1, false, NextSlideColor, NextSlideColor},  // an ordinary hide: the windows beneath show
      {2, false, NextSlideColor, NextSlideColor},
      {1, true, SlideColor, SlideColor},           // the picture the tool started with stays
      {2, true, BoardPage, BoardPage},             // the board's window paints its page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("close mode " + std::to_string(c.mode) + (c.sharedWindowOpen ? " over the shared window" : ""));
    TToolForm* board = c.sharedWindowOpen ? &EnsureSharedWindow(SnapshotFill) : nullptr;
    test_support::TInkTool& ink = StartInk(3001, c.mode);
    Move(100, 100);
    Press(Button::Left);
    Release(Button::Left);
    desktop().DispatchAll();
    EXPECT_EQ(At(100, 100), InkColor);
    desktop().SetWindowColor(slides, NextSlideColor);
    if (board) board->Surface.Fill(BoardPage);
    ink.Deactivate();
    EXPECT_EQ(At(100, 100), c.atInk);
    EXPECT_EQ(At(300, 300), c.elsewhere);
    // The window is gone either way: input reaches what lies beneath.
    EXPECT_EQ(process().TopLevelAt({300, 300}), board ? board->Handle() : slides);
    if (c.mode == 0) {
      // Until the slide show paints again: a click takes it to its next slide.
      Move(100, 100);
      Press(Button::Left);
      Release(Button::Left);
      EXPECT_EQ(At(100, 100), NextSlideColor);
      EXPECT_EQ(At(300, 300), NextSlideColor);
    }
    ExitToolWindows();
    desktop().SetWindowColor(slides, SlideColor);
    triggers::DeleteTrigger(3001);
  }
}

TEST_F(ToolWindowTest, BuffersComeWithTheToolAreaSizeAndGoWithTheTool) {
  test_support::TInkTool& ink = Bind(3001);
  ink.BufferCount = 2;
  triggers::FireEvent(3001);
  desktop().AdvanceBy(1);
  ASSERT_TRUE(ink.Buffer1 && ink.Buffer2);
  EXPECT_EQ(ink.Buffer1->size(), (gfx::Size{800, 600}));
  ink.Deactivate();
  EXPECT_FALSE(ink.Buffer1 || ink.Buffer2);
  EXPECT_EQ(ink.Surface, nullptr);
  EXPECT_EQ(ink.Window, nullptr);
}

TEST_F(ToolWindowTest, TheSharedWindowOutlivesItsToolsUntilTheExitRoutine) {
  test_support::TInkTool& a = Bind(3001);
  test_support::TInkTool& b = Bind(3002);
  a.WindowMode = b.WindowMode = 1;
  a.InitialFill = b.InitialFill = 0xFFFFFF;
  triggers::FireEvent(3001);
  desktop().AdvanceBy(1);
  TToolForm* shared = SharedToolWindow();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(FormOf(a), shared);
  EXPECT_TRUE(shared->ExitPanel.visible());
  EXPECT_EQ(shared->ExitPanel.bounds().right, 800);  // at the top right corner
  EXPECT_EQ(shared->ExitPanel.bounds().top, 0);
  a.Deactivate();
  EXPECT_EQ(SharedToolWindow(), shared);
  EXPECT_TRUE(process().IsVisible(shared->Handle()));
  triggers::FireEvent(3002);
  desktop().AdvanceBy(1200);
  EXPECT_TRUE(b.Running);
  EXPECT_EQ(FormOf(b), shared);
  // The exit routine (command 106, Esc) ends the tool and closes the board's window.
  session::PostCommand(shared::CmdEscape, 0);
  desktop().AdvanceBy(1);
  EXPECT_FALSE(b.Running);
  EXPECT_EQ(SharedToolWindow(), nullptr);
  EXPECT_EQ(At(400, 300), SlideColor);
}

TEST_F(ToolWindowTest, TheExitButtonClosesTheSharedWindow) {
  test_support::TInkTool& a = Bind(3001);
  a.WindowMode = 1;
  triggers::FireEvent(3001);
  desktop().AdvanceBy(1);
  TToolForm* shared = SharedToolWindow();
  ASSERT_NE(shared, nullptr);
  // The panel lies over the window's top right corner; its first button is Exit.
  platform::Rect panel = shared->ExitPanel.bounds();
  Move(panel.left + 10, panel.top + 10);
  Press(Button::Left);
  Release(Button::Left);
  desktop().DispatchAll();
  EXPECT_FALSE(a.Running);
  EXPECT_EQ(SharedToolWindow(), nullptr);
}

// The tool area by monitor layout and the MonitorNum preference; a number no
// monitor has reads back as 0. A system without monitor functions (Windows 95,
// NT 4) knows only the primary screen, from (0, 0).
struct Layout {
  const char* name;
  std::vector<platform::Rect> monitors;
  int monitorNum;
  platform::Rect toolArea, virtualScreen;
  int monitorNumAfter;
  int osClass = 5;
};

class ScreenMetricsTest : public ToolWindowTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(ScreenMetricsTest, ToolAreaFollowsTheMonitorNumber) {
  const Layout& l = GetParam();
  desktop().SetMonitors(l.monitors);
  desktop().DispatchAll();
  session::Prefs().MonitorNum = l.monitorNum;
  session::Screens().OsClass = l.osClass;
  session::MeasureScreens();
  const session::TScreenMetrics& m = session::Screens();
  EXPECT_EQ(m.ToolArea, l.toolArea);
  EXPECT_EQ(m.VirtualScreen, l.virtualScreen);
  EXPECT_EQ(m.PrimaryRect, l.monitors.front());
  EXPECT_EQ(session::Prefs().MonitorNum, l.monitorNumAfter);
  EXPECT_EQ(m.ToolAreaCenter,
            (platform::Point{l.toolArea.left + l.toolArea.Width() / 2, l.toolArea.top + l.toolArea.Height() / 2}));
  // A tool window covers exactly that area, with what was on the screen there.
  gfx::Bitmap before;
  ASSERT_TRUE(desktop().CaptureScreen(l.toolArea, before));
  test_support::TInkTool& ink = StartInk();
  EXPECT_EQ(ink.ScreenRect, l.toolArea);
  EXPECT_EQ(ink.Center, m.ToolAreaCenter);
  ASSERT_NE(FormOf(ink), nullptr);
  EXPECT_TRUE(FormOf(ink)->Snapshot.SamePixels(before));
}

const platform::Rect Primary{0, 0, 800, 600}, LeftOfIt{-1024, -100, 0, 668};
INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenMetricsTest,
    ::testing::Values(Layout{"one", {Primary}, 0, Primary, Primary, 0},
                      Layout{"one, number too high", {Primary}, 2, Primary, Primary, 0},
                      Layout{"two, all of them", {Primary, LeftOfIt}, 0, {-1024, -100, 800, 668}, {-1024, -100, 800, 668}, 0},
                      Layout{"two, the primary", {Primary, LeftOfIt}, 1, Primary, {-1024, -100, 800, 668}, 1},
                      Layout{"two, the left one", {Primary, LeftOfIt}, 2, LeftOfIt, {-1024, -100, 800, 668}, 2},
                      Layout{"two, number 3", {Primary, LeftOfIt}, 3, {-1024, -100, 800, 668}, {-1024, -100, 800, 668}, 0},
                      Layout{"two, a negative number", {Primary, LeftOfIt}, -1, {-1024, -100, 800, 668},
                             {-1024, -100, 800, 668}, 0},
                      Layout{"two, on NT 4", {Primary, LeftOfIt}, 2, {0, 0, 800, 600}, {0, 0, 800, 600}, 2, 3}),
    [](const ::testing::TestParamInfo<Layout>& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(ToolWindowTest, ADisplayChangeEndsTheToolAndMeasuresAgain) {
  test_support::TInkTool& ink = StartInk();
  desktop().SetMonitors({{0, 0, 1024, 768}});
  desktop().AdvanceBy(1);
  EXPECT_FALSE(ink.Running);
  EXPECT_EQ(session::Screens().ToolArea, (platform::Rect{0, 0, 1024, 768}));
}

}  // namespace
}  // namespace toolwindow::test
