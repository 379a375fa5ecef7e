// The spotlight and the shape pointers on the simulated desktop: what they
// compose over a coordinate-encoded screen, read back from the framebuffer and
// compared with pixels worked out here from the screen and the settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/sim/sim_slideshow.h"
#include "toolwindow/tests/toolwindow_fixture.h"
#include "tools/screen/shape_geometry.h"
#include "tools/screen/t_powershape.h"
#include "tools/screen/t_shape.h"
#include "tools/screen/t_shapepp.h"
#include "tools/screen/t_window.h"

namespace {

using namespace tools::screen;
using Button = platform::sim::SimDesktop::Button;

constexpr int W = 800, H = 600;
constexpr gfx::Color Fill = gfx::Rgb(0xF0, 0x3C, 0x96), Border = gfx::Rgb(0x11, 0x22, 0x33);

// Every pixel tells where it is (and no two neighbours are alike).
gfx::Color Encoded(int x, int y) { return gfx::Rgb(x & 0xFF, y & 0xFF, ((x >> 8) | (y >> 8) << 4) ^ 0x5A); }

// What the screen shows at (x, y) under a shape in `r` (a rectangle shape,
// its border `bw` wide), worked out from the settings and what the screen
// showed before (`s`).
gfx::Color Expected(int variant, int mode, int bw, const gfx::Rect& r, int x, int y, gfx::Color s) {
  auto veiled = [&] {
    switch (mode) {
      case FillSemiTransparent: return x % 2 == 0 && y % 2 == 0 ? Fill : s;
      case FillTranslucent: return s & Fill;
      case FillOpaque: return Fill;
      default: return s;
    }
  };
  const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  // A border 3 or 4 wide is drawn with round joins, as the platform draws wide
  // pens: they leave the outermost pixel of each corner untouched, and the fill
  // starts inside the pen's path.
  const bool notch = bw >= 3 && bw <= 4 && (x == r.left || x == r.right - 1) && (y == r.top || y == r.bottom - 1);
  if (notch) return s;
  const bool onBorder = in && (x < r.left + bw || x >= r.right - bw || y < r.top + bw || y >= r.bottom - bw);
  if (onBorder) return Border;
  if (variant == VariantSpotlight) return in ? s : veiled();
  return in ? veiled() : s;
}

class ShapeToolTest : public toolwindow::test::ToolWindowTest {
 protected:
  void SetUp() override {
    ToolWindowTest::SetUp();
    screen.Create(W, H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) screen.setPixel(x, y, Encoded(x, y));
    desktop().SetPicture(slides, &screen);
    before = Screen();
  }

  // A tool of the variant with these settings, started with the pointer at `at`.
  TShapeWindowTool& Start(int variant, int mode, int type, int bw, platform::Point at,
                          const std::function<void(TShapeWindowTool&)>& more = {}) {
    triggers::DeleteTrigger(3001);
    triggers::GetOrCreateTrigger(3001);
    tool::ToolPtr t = MakeShapeTool(variant);
    auto& s = static_cast<TShapeWindowTool&>(*t);
    s.ShapeFillMode = static_cast<std::uint8_t>(mode);
    s.ShapeFillColor = Fill;
    s.ShapeBorderColor = Border;
    s.ShapeBorderWidth = bw;
    s.ShapeType = static_cast<std::uint8_t>(type);
    s.ShapeWidth = 60;
    s.ShapeHeight = 40;
    if (more) more(s);
    s.ApplySettings();
    triggers::BindTool(3001, std::move(t));
    Move(at.x, at.y);
    triggers::FireEvent(3001);
    Wait(1);
    return s;
  }
  void End() {
    Key(0x1B);
    Wait(1);
  }
  // The first pixel of the screen that differs from the expectation, or "".
  // (The taskbar at the bottom is part of the frozen screen too.)
  std::string Mismatch(int variant, int mode, int bw, const gfx::Rect& r) {
    gfx::Bitmap shot = Screen();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (shot.pixel(x, y) != Expected(variant, mode, bw, r, x, y, before.pixel(x, y)))
          return "at " + std::to_string(x) + "," + std::to_string(y);
    return {};
  }

  // The desktop keeps the slide's picture by address: it goes before the picture does.
  void TearDown() override { desktop().SetPicture(slides, nullptr); }
  gfx::Bitmap screen, before;
};

TEST_F(ShapeToolTest, RectanglesComposeByVariantAndFillMode) {
  struct Case {
    int variant, mode, bw;
  } cases[] = {{VariantSpotlight, FillSemiTransparent, 2}, {VariantSpotlight, FillTranslucent, 0},
               {VariantSpotlight, FillOpaque, 3},          {VariantPointer, FillTransparent, 2},
               {VariantPointer, FillSemiTransparent, 1},   {VariantPointer, FillTranslucent, 0},
               {VariantPointer, FillOpaque, 4},            {VariantPowerpointer, FillSemiTransparent, 2}};
  for (const Case& c : cases) {
    TShapeWindowTool& t = Start(c.variant, c.mode, ShapeRectangle, c.bw, {301, 200});
    const gfx::Rect r{242, 161, 302, 201};  // 60 x 40 with its bottom-right pixel at the pointer
    EXPECT_EQ(t.Frame().CurrentShapeRect(), r);
    EXPECT_EQ(Mismatch(c.variant, c.mode, c.bw, r), "") << c.variant << " " << c.mode;
    End();
  }
}

// Curved and pointed shapes: the middle shows the inside, the corners of
// their rectangle the background.
TEST_F(ShapeToolTest, ShapesClipTheInsideToTheirOutline) {
  const gfx::Rect r{242, 161, 302, 201};
  const gfx::Rect outside{0, 0, 0, 0};
  struct Sample {
    int type;
    gfx::Point inside;
    std::vector<gfx::Point> background;
  } samples[] = {
      {ShapeEllipse, {272, 181}, {{243, 162}, {300, 199}, {300, 162}}},
      {ShapeRoundRect, {272, 181}, {{242, 161}, {301, 200}}},
      {ShapeRightArrow, {262, 181}, {{245, 164}, {299, 164}, {299, 198}}},  // the tail, the corners by the head
      {ShapeUpHead, {272, 195}, {{245, 165}, {298, 165}}},
  };
  for (int variant : {VariantSpotlight, VariantPointer})
    for (int mode : {FillSemiTransparent, FillTranslucent})
      for (const Sample& s : samples) {
        Start(variant, mode, s.type, 0, {301, 200});
        gfx::Bitmap shot = Screen();
        const std::string what = std::to_string(variant) + "/" + std::to_string(mode) + "/" + std::to_string(s.type);
        // Inside: as inside a rectangle; the background as outside any shape.
        EXPECT_EQ(shot.pixel(s.inside.x, s.inside.y), Expected(variant, mode, 0, r, s.inside.x, s.inside.y, Encoded(s.inside.x, s.inside.y))) << what;
        for (gfx::Point p : s.background)
          EXPECT_EQ(shot.pixel(p.x, p.y), Expected(variant, mode, 0, outside, p.x, p.y, Encoded(p.x, p.y))) << what << " " << p.x << "," << p.y;
        End();
      }
}

// After any path of moves the screen is what a fresh start at the last
// point draws: nothing left behind, nothing missing.
TEST_F(ShapeToolTest, AMovingShapeLeavesNoTrail) {
  for (int variant : {VariantSpotlight, VariantPointer}) {
    Start(variant, FillSemiTransparent, ShapeEllipse, 3, {400, 300});
    for (platform::Point p : {platform::Point{410, 305}, {380, 320}, {20, 10}, {790, 590}, {795, 30}, {500, 301}}) Move(p.x, p.y);
    Wait(1);
    gfx::Bitmap moved = Screen();
    End();
    Start(variant, FillSemiTransparent, ShapeEllipse, 3, {500, 301});
    EXPECT_TRUE(Screen().SamePixels(moved)) << variant;
    End();
  }
}

TEST_F(ShapeToolTest, TheShapeStaysOnTheScreenAndThePointerOnItsCorner) {
  TShapeWindowTool& t = Start(VariantPointer, FillOpaque, ShapeRectangle, 1, {400, 300});
  struct Case {
    platform::Point to;
    gfx::Rect rect;
    platform::Point cursor;
  } cases[] = {{{10, 5}, {0, 0, 60, 40}, {59, 39}},
               {{799, 599}, {740, 560, 800, 600}, {799, 599}},
               {{30, 500}, {0, 461, 60, 501}, {59, 500}}};
  for (const Case& c : cases) {
    Move(c.to.x, c.to.y);
    Wait(1);
    EXPECT_EQ(t.Frame().CurrentShapeRect(), c.rect) << c.to.x << "," << c.to.y;
    EXPECT_EQ(platform::os().screen().CursorPos(), c.cursor);
  }
}

TEST_F(ShapeToolTest, ResizingKeepsTheTopLeftCornerAndAMinimumSize) {
  // The spotlight resizes while the left button is held.
  TShapeWindowTool& t = Start(VariantSpotlight, FillOpaque, ShapeRectangle, 4, {301, 200});
  Press(Button::Left);
  Move(400, 260);
  Wait(1);
  EXPECT_EQ(t.Frame().CurrentShapeRect(), (gfx::Rect{242, 161, 401, 261}));
  Move(100, 100);  // beyond the corner: the least keeps a pixel between the borders
  Wait(1);
  EXPECT_EQ(t.Frame().CurrentShapeRect(), (gfx::Rect{242, 161, 253, 172}));
  EXPECT_EQ(platform::os().screen().CursorPos(), (platform::Point{252, 171}));
  Release(Button::Left);
  Move(500, 400);
  Wait(1);
  EXPECT_EQ(t.Frame().CurrentShapeRect(), (gfx::Rect{490, 390, 501, 401}));
  EXPECT_EQ(Mismatch(VariantSpotlight, FillOpaque, 4, {490, 390, 501, 401}), "");
  End();
  EXPECT_EQ(t.EndRight, 501);
  EXPECT_EQ(t.EndBottom, 401);

  // A circle stays round; a pointer resizes after a long press.
  TShapeWindowTool& c = Start(VariantPointer, FillOpaque, ShapeCircle, 1, {301, 200});
  EXPECT_EQ(c.Frame().CurrentShapeRect(), (gfx::Rect{252, 151, 302, 201}));  // (60 + 40) div 2
  Press(Button::Left);
  Wait(700);  // a long press, past the timer beat after half a second
  Move(380, 360);
  Wait(1);
  Release(Button::Left);
  // 128 x 209 is larger than 50 x 50: both sides become the larger one.
  EXPECT_EQ(c.Frame().CurrentShapeRect(), (gfx::Rect{252, 151, 462, 361}));
  EXPECT_EQ(platform::os().screen().CursorPos(), (platform::Point{461, 360}));
}

TEST_F(ShapeToolTest, StampsStayOnTheScreenAndTheSnapshotStaysAsTaken) {
  TShapeWindowTool& t = Start(VariantPointer, FillOpaque, ShapeRectangle, 0, {301, 200});
  Press(Button::Left);
  Wait(50);
  Release(Button::Left);
  Move(600, 500);
  Wait(1);
  EXPECT_EQ(At(272, 181), Fill);  // the stamp
  EXPECT_EQ(At(590, 490), Fill);  // the moving shape
  toolwindow::TToolForm* form = toolwindow::FormOf(t);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Snapshot.pixel(272, 181), Encoded(272, 181));
  // A repaint keeps the stamp; leaving the window takes only the moving shape.
  desktop().RepaintWindow(form->Handle());
  t.MouseLeave();
  EXPECT_EQ(At(272, 181), Fill);
  EXPECT_EQ(At(590, 490), Encoded(590, 490));
  End();  // close mode 1: the screen as it was
  EXPECT_EQ(At(272, 181), Encoded(272, 181));

  // Leave Image: the stamps outlive the tool, the moving shape does not.
  Start(VariantPointer, FillOpaque, ShapeRectangle, 0, {301, 200}, [](TShapeWindowTool& s) { s.KeepImage = true; });
  Press(Button::Left);
  Wait(50);
  Release(Button::Left);
  Move(600, 500);
  End();
  EXPECT_EQ(At(272, 181), Fill);
  EXPECT_EQ(At(590, 490), Encoded(590, 490));
}

TEST_F(ShapeToolTest, SlideKindsAddEachStampToTheRunningSlide) {
  platform::sim::StartSlideShowApp(desktop());
  platform::sim::OpenPresentation(desktop(), 5);
  platform::sim::RunSlideShow(desktop(), 2);
  desktop().SetPicture(slides, &screen);
  auto& shapes = desktop().slideShowApp.shapes;
  for (int variant : {VariantPointer, VariantPowerpointer, VariantPowershape}) {
    shapes.clear();
    Start(variant, FillOpaque, ShapeRightArrow, 1, {301, 200}, [](TShapeWindowTool& s) { s.PowerShapeIndex = 22; });
    for (int i = 0; i < 2; ++i) {
      Press(Button::Left);
      Wait(50);
      Release(Button::Left);
      Wait(600);
    }
    End();
    EXPECT_EQ(shapes.size(), variant == VariantPointer ? 0u : 2u) << variant;
  }
}

}  // namespace
