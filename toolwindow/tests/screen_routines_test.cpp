// The screen routines: a message on the screen (where, and what it leaves),
// how much of a window shows, printing, and Media Center's shrink.
#include "gfx/canvas.h"
#include "gfx/font/font_service.h"
#include "toolwindow/media_center.h"
#include "toolwindow/screen_routines.h"
#include "toolwindow/tests/toolwindow_fixture.h"

namespace toolwindow::test {
namespace {

// The white box's bounds on the slide, found by its pixels.
platform::Rect WhiteBox(const gfx::Bitmap& screen) {
  platform::Rect r{screen.width(), screen.height(), 0, 0};
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.pixel(x, y) == 0xFFFFFFu) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r;
}

gfx::Size TextSize(std::string_view text, int points) {
  auto fonts = gfx::font::CreateFontService(96);
  gfx::Bitmap scratch(1, 1);
  gfx::Canvas c(scratch, fonts.get());
  gfx::Font f;
  f.face = "Arial";
  f.size = points;
  c.setFont(f);
  return c.TextExtent(text);
}

TEST_F(ToolWindowTest, ScreenTextIsCentredAcrossAtTheHeightItsPositionSays) {
  const gfx::Size text = TextSize("Next: questions", 20);
  ASSERT_GT(text.cx, 0);
  const int freeHeight = 600 - text.cy;
  const struct {
    int position, textTop;
  } cases[] = {{1, freeHeight / 4}, {2, freeHeight / 2}, {3, freeHeight * 3 / 4}, {4, 600 - text.cy - 10},
               {0, 10},           {7, 10}};
  const int textLeft = (800 - text.cx) / 2;
  for (const auto& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    gfx::Bitmap before = Screen();
    platform::Rect box = ShowScreenText("Next: questions", 20, c.position, 0);
    const platform::Rect expected{textLeft - 6, c.textTop - 6, textLeft + text.cx + 6, c.textTop + text.cy + 6};
    EXPECT_EQ(box, expected);
    gfx::Bitmap after = Screen();
    EXPECT_EQ(WhiteBox(after), expected);
    int dark = 0;
    for (int y = expected.top; y < expected.bottom; ++y)
      for (int x = expected.left; x < expected.right; ++x) dark += after.pixel(x, y) == 0x000000u;
    EXPECT_GT(dark, 20);  // the letters, in black
    // Without a duration it stays until the windows beneath paint again.
    desktop().RepaintWindow(slides);
    desktop().RepaintWindow(desktop().taskbarWindow());
    EXPECT_TRUE(Screen().SamePixels(before));
  }
}

TEST_F(ToolWindowTest, ScreenTextWithADurationPutsBackWhatWasThere) {
  gfx::Bitmap before = Screen();
  const std::uint64_t start = desktop().Elapsed();
  platform::Rect box = ShowScreenText("Back in 5 minutes", 24, 2, 1500);
  EXPECT_FALSE(box.Width() == 0);
  EXPECT_EQ(desktop().Elapsed() - start, 1500u);
  EXPECT_TRUE(Screen().SamePixels(before));
}

TEST_F(ToolWindowTest, ScreenTextWithoutABoxLeavesTheScreenAroundTheLetters) {
  desktop().SetWindowColor(slides, gfx::Rgb(0, 0, 255));
  ScreenTextStyle plain;
  plain.box = false;
  plain.color = 0xFFFFFF;
  platform::Rect box = ShowScreenText("Hello", 30, 2, 0, plain);
  gfx::Bitmap after = Screen();
  EXPECT_EQ(after.pixel(box.left + 1, box.top + 1), gfx::Rgb(0, 0, 255));  // no box behind the text
  EXPECT_LT(WhiteBox(after).left, box.right);                              // white letters inside it
  EXPECT_GE(WhiteBox(after).left, box.left);
}

TEST_F(ToolWindowTest, NothingIsWrittenOnTheScreenWhileMediaCenterFillsIt) {
  ForeignWindow("eHome Render Window", {0, 0, 800, 600});
  gfx::Bitmap before = Screen();
  EXPECT_EQ(ShowScreenText("Hidden", 20, 2, 0), platform::Rect{});
  EXPECT_TRUE(Screen().SamePixels(before));
}

TEST_F(ToolWindowTest, VisiblePercentCountsTheGridPointsWhereTheWindowIsOnTop) {
  platform::WindowHandle w = ForeignWindow("NOTEPAD", {100, 100, 300, 300});
  EXPECT_EQ(VisiblePercent(w), 100);
  platform::WindowHandle cover = ForeignWindow("Cover", {200, 50, 400, 400});  // the right half
  EXPECT_EQ(VisiblePercent(w), 50);
  process().SetBounds(cover, {50, 50, 400, 221});  // the top six rows of the grid: 110 .. 210
  EXPECT_EQ(VisiblePercent(w), 40);
  process().Show(w, platform::ShowCommand::Hide);
  EXPECT_EQ(VisiblePercent(w), 0);
}

TEST_F(ToolWindowTest, ABitmapPrintsAtItsScreenSizeHalfAnInchIn) {
  gfx::Bitmap page(192, 96, 0x00FF00);
  EXPECT_TRUE(PrintBitmap(page));
  ASSERT_EQ(desktop().printJobs.size(), 1u);
  // 600 printer pixels per inch over the screen's 96: 6.25 printer pixels a pixel.
  EXPECT_EQ(desktop().printJobs[0].target, (platform::Rect{300, 300, 300 + 1200, 300 + 600}));
  desktop().printer = platform::PrinterResolution{300, 600};
  EXPECT_TRUE(PrintBitmap(page));
  EXPECT_EQ(desktop().printJobs[1].target, (platform::Rect{150, 300, 150 + 600, 300 + 600}));
  desktop().printer.reset();
  EXPECT_FALSE(PrintBitmap(page));
  EXPECT_EQ(desktop().printJobs.size(), 2u);
}

TEST_F(ToolWindowTest, MediaCenterShrinksForAToolAndTheTaskbarComesBackWhenItMoves) {
  platform::WindowHandle mce = ForeignWindow("eHome Render Window", {0, 0, 800, 600});
  desktop().SetForegroundRaw(mce);
  test_support::TInkTool& ink = Bind(3001);
  ink.ShrinkMediaCenter = true;
  desktop().ClearSynthesized();
  triggers::FireEvent(3001);
  // Alt+Enter pressed while Media Center has the keyboard, released 500 ms later.
  const auto& keys = desktop().synthesized();
  ASSERT_GE(keys.size(), 2u);
  EXPECT_TRUE(keys[0].keyboard && keys[0].virtualKey == 0x12 && !keys[0].up && keys[0].foreground == mce);
  EXPECT_TRUE(keys[1].keyboard && keys[1].virtualKey == 0x0D && !keys[1].up && keys[1].foreground == mce);
  EXPECT_EQ(keys.size(), 2u);
  desktop().AdvanceBy(550);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_TRUE(keys[2].virtualKey == 0x0D && keys[2].up);
  EXPECT_TRUE(keys[3].virtualKey == 0x12 && keys[3].up);
  EXPECT_EQ(process().Bounds(mce), (platform::Rect{1, 1, 799, 599}));
  EXPECT_FALSE(process().IsVisible(desktop().taskbarWindow()));
  // The tool starts two seconds later, over the shrunk Media Center.
  desktop().AdvanceBy(1350);
  EXPECT_FALSE(ink.Running);
  desktop().AdvanceBy(300);
  EXPECT_TRUE(ink.Running);
  desktop().AdvanceBy(1500);
  EXPECT_FALSE(process().IsVisible(desktop().taskbarWindow()));  // still where the shrink put it
  process().SetBounds(mce, {0, 0, 800, 600});                    // back to full screen
  desktop().AdvanceBy(1100);
  EXPECT_TRUE(process().IsVisible(desktop().taskbarWindow()));
}

}  // namespace
}  // namespace toolwindow::test
