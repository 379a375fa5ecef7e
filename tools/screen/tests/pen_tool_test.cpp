// The pen, the highlighter and the Powerpen on the simulated desktop: the ink
// read back from the framebuffer, the straight-line rule, the strokes that
// reach the slide, the ink keys and the properties dialog.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/platform.h"
#include "platform/sim/sim_slideshow.h"
#include "toolwindow/tests/toolwindow_fixture.h"
#include "tools/screen/pen_stroke.h"
#include "tools/screen/t_pen.h"

namespace {

using namespace tools::screen;
using Button = platform::sim::SimDesktop::Button;

constexpr int W = 800, H = 600;
gfx::Color Encoded(int x, int y) { return gfx::Rgb(x & 0xFF, y & 0xFF, ((x >> 8) | (y >> 8) << 4) ^ 0xA5); }

TEST(StraightRuleTest, SegmentsFollowTheDominantAxisOnceItReachesEightPixels) {
  StraightRule rule;
  rule.Reset({100, 100});
  struct Step {
    gfx::Point pointer;
    std::optional<gfx::Point> drawnTo;
  } steps[] = {
      {{103, 101}, std::nullopt},  // less than 8 either way: undecided
      {{110, 102}, gfx::Point{110, 100}},  // across: horizontal
      {{115, 106}, std::nullopt},  // down dominates but is under 8
      {{116, 112}, gfx::Point{110, 112}},  // 12 down: vertical, from the last point
      {{111, 130}, gfx::Point{110, 130}},
      {{140, 135}, gfx::Point{140, 130}},  // 30 across: horizontal again
      {{140, 130}, std::nullopt},  // back on the last point: no segment
  };
  for (const Step& s : steps) {
    std::optional<gfx::Point> got = rule.Snap(s.pointer);
    EXPECT_EQ(got.has_value(), s.drawnTo.has_value()) << s.pointer.x << "," << s.pointer.y;
    if (got && s.drawnTo) EXPECT_EQ(*got, *s.drawnTo) << s.pointer.x << "," << s.pointer.y;
  }
}

class PenToolTest : public toolwindow::test::ToolWindowTest {
 protected:
  void SetUp() override {
    ToolWindowTest::SetUp();
    screen.Create(W, H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) screen.setPixel(x, y, Encoded(x, y));
    desktop().SetPicture(slides, &screen);
  }
  TPenTool& Start(const std::function<void(TPenTool&)>& settings) {
    triggers::DeleteTrigger(3001);
    triggers::GetOrCreateTrigger(3001);
    tool::ToolPtr t = tool::MakeTool<TPenTool>();
    auto& pen = static_cast<TPenTool&>(*t);
    settings(pen);
    pen.ApplySettings();
    triggers::BindTool(3001, std::move(t));
    Move(50, 50);
    triggers::FireEvent(3001);
    Wait(1);
    return pen;
  }
  // A left-button drag through the points.
  void Drag(std::initializer_list<platform::Point> path) {
    auto p = path.begin();
    Move(p->x, p->y);
    Press(Button::Left);
    for (++p; p != path.end(); ++p) {
      Wait(20);
      Move(p->x, p->y);
    }
    Release(Button::Left);
    Wait(1);
  }
  void End() {
    Key(0x1B);
    Wait(1);
  }
  // The desktop keeps the slide's picture by address: it goes before the picture does.
  void TearDown() override { desktop().SetPicture(slides, nullptr); }
  gfx::Bitmap screen;
};

TEST_F(PenToolTest, InkIsOpaqueOrMasksTheScreenAndSurvivesARepaint) {
  struct Case {
    bool highlight;
    gfx::Color ink;
  } cases[] = {{false, gfx::Rgb(255, 0, 0)}, {true, gfx::Rgb(255, 255, 0)}, {true, gfx::Rgb(0, 255, 255)}};
  for (const Case& c : cases) {
    TPenTool& pen = Start([&](TPenTool& p) {
      p.Highlight = c.highlight;
      p.InkColor = c.ink;
      p.InkWidth = 5;
    });
    Drag({{100, 100}, {150, 100}, {200, 100}});
    for (int y : {98, 100, 102}) {
      const gfx::Color expected = c.highlight ? (Encoded(150, y) & c.ink) : c.ink;
      EXPECT_EQ(At(150, y), expected) << c.highlight << " " << y;
    }
    EXPECT_EQ(At(150, 105), Encoded(150, 105));
    toolwindow::TToolForm* form = toolwindow::FormOf(pen);
    ASSERT_NE(form, nullptr);
    desktop().RepaintWindow(form->Handle());
    EXPECT_EQ(At(150, 100), c.highlight ? (Encoded(150, 100) & c.ink) : c.ink);
    End();
    EXPECT_EQ(At(150, 100), Encoded(150, 100));  // close mode 1 restores the screen
  }
}

TEST_F(PenToolTest, TheRightButtonErasesAroundThePointer) {
  TPenTool& pen = Start([](TPenTool& p) { p.InkColor = gfx::Rgb(0, 0, 255); });
  Drag({{100, 100}, {300, 100}});
  Move(200, 130);
  Press(Button::Right);
  Move(200, 100);
  Wait(1);
  for (int x = 196; x <= 204; ++x) EXPECT_EQ(At(x, 100), Encoded(x, 100)) << x;  // within the 10 x 10 square
  EXPECT_EQ(At(210, 100), gfx::Rgb(0, 0, 255));
  toolwindow::TToolForm* form = toolwindow::FormOf(pen);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Surface.pixel(200, 100), Encoded(200, 100));  // gone from the window's picture too
  Release(Button::Right);
}

TEST_F(PenToolTest, StraightStrokesKeepThePointerOnTheLine) {
  Start([](TPenTool& p) {
    p.Straight = true;
    p.InkColor = gfx::Rgb(0, 128, 0);
    p.InkWidth = 1;
  });
  Move(100, 100);
  Press(Button::Left);
  for (platform::Point p : {platform::Point{110, 102}, {130, 103}}) {
    Wait(20);
    Move(p.x, p.y);
  }
  Wait(1);
  EXPECT_EQ(platform::os().screen().CursorPos(), (platform::Point{130, 100}));
  EXPECT_EQ(At(120, 100), gfx::Rgb(0, 128, 0));
  EXPECT_EQ(At(120, 102), Encoded(120, 102));
  Release(Button::Left);
}

TEST_F(PenToolTest, APowerpenStrokeReachesTheSlideOnce) {
  platform::sim::StartSlideShowApp(desktop());
  platform::sim::OpenPresentation(desktop(), 5);
  platform::sim::RunSlideShow(desktop(), 3);
  auto& shapes = desktop().slideShowApp.shapes;
  for (std::uint8_t easy : {0, 1}) {
    shapes.clear();
    Start([&](TPenTool& p) {
      p.PowerPen = true;
      p.EasyDraw = easy;
    });
    if (easy == 0) {
      Drag({{100, 100}, {150, 120}, {200, 100}});
    } else {
      for (platform::Point p : {platform::Point{100, 100}, {150, 120}, {200, 100}}) {
        if (p.x != 150) {
          Press(Button::Left);
          Wait(20);
          Release(Button::Left);
        }
        Move(p.x + 1, p.y);  // a move between the clicks
        Wait(20);
      }
    }
    End();  // ending the tool sends nothing more
    ASSERT_EQ(shapes.size(), 1u) << int(easy);
    EXPECT_EQ(shapes[0].kind, "polyline");
    EXPECT_GE(shapes[0].points.size(), 3u);
  }
}

TEST_F(PenToolTest, OnlyAnOrdinaryKeySwapsTheInk) {
  struct Case {
    std::uint16_t key;
    bool swaps;
  } cases[] = {{0x1B, false}, {0x10, false}, {0x11, false}, {0x12, false}, {0xA0, false},
               {0xA5, false}, {0x5B, false}, {'A', true},   {0x70, true},  {0x20, true}};
  for (const Case& c : cases) {
    tool::ToolPtr t = tool::MakeTool<TPenTool>();
    auto& pen = static_cast<TPenTool&>(*t);
    std::uint16_t key = c.key;
    pen.KeyDown(key, {});
    EXPECT_EQ(pen.InkColor, c.swaps ? TPenTool::Yellow : TPenTool::Red) << c.key;
  }
}

TEST_F(PenToolTest, TheDialogShowsAndStoresTheSettings) {
  tool::ToolPtr t = tool::MakeTool<TPenTool>();
  auto& pen = static_cast<TPenTool&>(*t);
  triggers::State().ProfileModified = false;
  desktop().QueueAnswer({"PenConfig", "PenColor", "Navy"});
  desktop().QueueAnswer({"PenConfig", "Edit1", "500"});  // beyond the widest ink
  desktop().QueueAnswer({"PenConfig", "Transparent", ""});
  desktop().QueueAnswer({"PenConfig", "cbEasyDraw", ""});
  desktop().QueueAnswer({"PenConfig", "ok", ""});
  t->EditProperties();
  EXPECT_EQ(pen.InkColor, gfx::Rgb(0, 0, 128));
  EXPECT_EQ(pen.InkWidth, TPenTool::MaxInkWidth);
  EXPECT_TRUE(pen.Highlight);
  EXPECT_EQ(pen.EasyDraw, 1);
  EXPECT_FALSE(pen.Straight);
  EXPECT_TRUE(triggers::State().ProfileModified);
  EXPECT_EQ(pen.Description, "Highlighter");

  // A Powerpen offers no highlighter; Cancel keeps everything.
  pen.PowerPen = true;
  pen.Highlight = false;
  desktop().QueueAnswer({"PenConfig", "Transparent", ""});
  desktop().QueueAnswer({"PenConfig", "StraightLines", ""});
  desktop().QueueAnswer({"PenConfig", "ok", ""});
  t->EditProperties();
  EXPECT_FALSE(pen.Highlight);
  EXPECT_TRUE(pen.Straight);
  desktop().QueueAnswer({"PenConfig", "StraightLines", ""});
  desktop().QueueAnswer({"PenConfig", "cancel", ""});
  t->EditProperties();
  EXPECT_TRUE(pen.Straight);
}

}  // namespace
