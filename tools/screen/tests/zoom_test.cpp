// The zoom on the simulated desktop: what the screen shows, pixel for pixel,
// where the cursor may go, and the zoom window's dragged frame.
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/testing/bitmap_compare.h"
#include "tools/screen/t_zoom.h"
#include "tools/screen/tests/screen_fixture.h"
#include "tools/screen/zoom_view.h"

namespace tools::screen::test {
namespace {

using Button = platform::sim::SimDesktop::Button;

// The screen a magnification of the coordinate picture from (sx, sy) must
// show: every source pixel as a block fx across and fy down.
gfx::Bitmap Replicated(int width, int height, int fx, int fy, int sx, int sy) {
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, Encoded(sx + x / fx, sy + y / fy));
  return b;
}
gfx::Bitmap Replicated(int width, int height, int factor, int sx, int sy) {
  return Replicated(width, height, factor, factor, sx, sy);
}

// ---- auto zoom ----

// 960 x 720 divides by 2, 3 and 4, and so do its halves: every style
// replicates whole pixels. The source's corner (sx, sy) is worked out by hand
// from the cursor at activation, pushed inside the screen.
struct AutoCase {
  const char* name;
  std::uint8_t style;
  platform::Point cursor;
  int sx, sy;
};

class AutoZoom : public ScreenToolTest, public ::testing::WithParamInterface<AutoCase> {
 protected:
  AutoZoom() : ScreenToolTest(Monitor(960, 720)) {}
};

TEST_P(AutoZoom, ReplicatesTheFrozenScreenAroundTheCursor) {
  const AutoCase& c = GetParam();
  ShowCoordinates();
  Move(c.cursor.x, c.cursor.y);
  TZoomTool& zoom = Fire<TZoomTool>([&](TZoomTool& t) { t.ZoomStyle = c.style; });
  EXPECT_TRUE(zoom.Zoomed);
  const int factor = c.style + 2;
  auto cmp = gfx::testing::CompareBitmaps(Screen(), Replicated(960, 720, factor, c.sx, c.sy), c.name);
  EXPECT_TRUE(cmp.equal) << cmp.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutoZoom,
    ::testing::Values(AutoCase{"x2_centre", ZoomAuto2x, {480, 360}, 240, 180},
                      AutoCase{"x2_top_left_corner", ZoomAuto2x, {0, 0}, 0, 0},
                      AutoCase{"x2_bottom_right_corner", ZoomAuto2x, {959, 719}, 480, 360},
                      AutoCase{"x3_left_edge_low", ZoomAuto3x, {100, 700}, 0, 480},
                      AutoCase{"x3_off_centre", ZoomAuto3x, {333, 250}, 173, 130},
                      AutoCase{"x4_right_edge_high", ZoomAuto4x, {940, 30}, 720, 0},
                      AutoCase{"x4_off_centre", ZoomAuto4x, {517, 401}, 397, 311}),
    [](const ::testing::TestParamInfo<AutoCase>& info) { return std::string(info.param.name); });

// Moving pans: the view follows the pointer, each step a fresh replication
// of the frozen screen (the slide show changing underneath does not show).
TEST_F(ScreenToolTest, PanningFollowsThePointerOverTheFrozenScreen) {
  ShowCoordinates();
  Move(400, 300);
  Fire<TZoomTool>([](TZoomTool& t) { t.ZoomStyle = ZoomAuto2x; });
  desktop().SetWindowColor(slides, gfx::Rgb(0, 0, 255));  // the show moves on beneath
  Move(500, 350);
  // 2x on 800 x 600: the source is 400 x 300, centred on the pointer.
  auto cmp = gfx::testing::CompareBitmaps(Screen(), Replicated(800, 600, 2, 300, 200), "pan_500_350");
  EXPECT_TRUE(cmp.equal) << cmp.message;
  Move(250, 160);
  cmp = gfx::testing::CompareBitmaps(Screen(), Replicated(800, 600, 2, 50, 10), "pan_250_160");
  EXPECT_TRUE(cmp.equal) << cmp.message;
}

// Where the cursor may go while zoomed: the source's centre stays where the
// source lies inside the screen. 1024 x 768 at 2x gives (256, 192) to
// (768, 576), both included (the clip rectangle leaves out its right column
// and bottom row); the frame of the zoom window gives its own halves. At the
// far corner the view shows the screen's last column and row.
struct ClipCase {
  const char* name;
  platform::sim::DesktopOptions desk;
  std::uint8_t style;
  platform::Rect clip;
};

class CursorClip : public ScreenToolTest, public ::testing::WithParamInterface<ClipCase> {
 protected:
  CursorClip() : ScreenToolTest(GetParam().desk) {}
};

TEST_P(CursorClip, HoldsTheCursorWhileZoomedAndFreesItAtTheEnd) {
  const ClipCase& c = GetParam();
  ShowCoordinates();
  TZoomTool& zoom = Fire<TZoomTool>([&](TZoomTool& t) { t.ZoomStyle = c.style; });
  if (c.style == ZoomWindow) {
    // A frame from (100, 100) dragged to (420, 340): 4:3, so proportional
    // keeps it at 320 x 240.
    Move(100, 100);
    Press(Button::Left);
    Move(420, 340);
    Release(Button::Left);
    EXPECT_EQ(zoom.ZoomFrame, (platform::Rect{100, 100, 420, 340}));
  }
  ASSERT_TRUE(desktop().cursorClip.has_value());
  EXPECT_EQ(*desktop().cursorClip, c.clip);
  // The cursor cannot leave it.
  Move(0, 0);
  EXPECT_EQ(desktop().cursor, (platform::Point{c.clip.left, c.clip.top}));
  Move(5000, 5000);
  EXPECT_EQ(desktop().cursor, (platform::Point{c.clip.right - 1, c.clip.bottom - 1}));
  const int w = c.desk.primaryMonitor.Width(), h = c.desk.primaryMonitor.Height();
  const int sw = 2 * zoom.ZoomSize.hw, sh = 2 * zoom.ZoomSize.hh;
  EXPECT_EQ(At(0, 0), Encoded(w - sw, h - sh));
  EXPECT_EQ(At(w - 1, h - 1), Encoded(w - 1, h - 1));
  Key(27);  // Esc ends the zoom
  EXPECT_FALSE(zoom.Running);
  EXPECT_FALSE(desktop().cursorClip.has_value());
  const platform::Rect m = c.desk.primaryMonitor;
  EXPECT_EQ(desktop().cursor, (platform::Point{(m.left + m.right) / 2, (m.top + m.bottom) / 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CursorClip,
    ::testing::Values(ClipCase{"x2_1024x768", Monitor(1024, 768), ZoomAuto2x, {256, 192, 769, 577}},
                      ClipCase{"x3_1024x768", Monitor(1024, 768), ZoomAuto3x, {170, 128, 855, 641}},
                      ClipCase{"x4_1920x1080", Monitor(1920, 1080), ZoomAuto4x, {240, 135, 1681, 946}},
                      ClipCase{"x2_1366x768", Monitor(1366, 768), ZoomAuto2x, {341, 192, 1026, 577}},
                      ClipCase{"frame_320x240_800x600", Monitor(800, 600), ZoomWindow, {160, 120, 641, 481}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenToolTest, WithoutZoomAtOnceTheFirstPressZoomsWhereItIs) {
  ShowCoordinates();
  Move(400, 300);
  TZoomTool& zoom = Fire<TZoomTool>([](TZoomTool& t) {
    t.ZoomStyle = ZoomAuto4x;
    t.ZoomAtOnce = false;
  });
  EXPECT_FALSE(zoom.Zoomed);
  EXPECT_FALSE(desktop().cursorClip.has_value());
  EXPECT_TRUE(Screen().SamePixels(CoordinatePicture(800, 600)));
  Move(600, 100);  // moving before the press changes nothing
  EXPECT_TRUE(Screen().SamePixels(CoordinatePicture(800, 600)));
  Press(Button::Left);
  Release(Button::Left);
  EXPECT_TRUE(zoom.Zoomed);
  // 4x: 200 x 150 around (600, 100), from (500, 25).
  auto cmp = gfx::testing::CompareBitmaps(Screen(), Replicated(800, 600, 4, 500, 25), "press_600_100");
  EXPECT_TRUE(cmp.equal) << cmp.message;
}

TEST_F(ScreenToolTest, WithoutPanningTheViewStaysWhateverTheMouseDoes) {
  ShowCoordinates();
  Move(400, 300);
  Fire<TZoomTool>([](TZoomTool& t) {
    t.ZoomStyle = ZoomAuto2x;
    t.PanEnabled = false;
  });
  const gfx::Bitmap zoomed = Screen();
  EXPECT_TRUE(zoomed.SamePixels(Replicated(800, 600, 2, 200, 150)));
  for (platform::Point p : {platform::Point{250, 200}, {550, 450}, {300, 420}}) Move(p.x, p.y);
  EXPECT_TRUE(Screen().SamePixels(zoomed));
}

// ---- the zoom window ----

// The proportional frame follows the pointer without drifting: it is where
// the pointer is (never a pixel more), a pointer that stays put leaves it, and
// a pointer that goes back shrinks it. Each corner is the Part's rule worked
// by hand on 800 x 600 (4:3) from the press at (100, 100).
TEST_F(ScreenToolTest, TheProportionalFrameFollowsThePointerWithoutDrift) {
  TZoomTool& zoom = Fire<TZoomTool>([](TZoomTool& t) {
    t.ZoomStyle = ZoomWindow;
    t.Proportional = true;
  });
  Move(100, 100);
  Press(Button::Left);
  EXPECT_EQ(zoom.ZoomFrame, (platform::Rect{100, 100, 110, 110}));
  EXPECT_EQ(desktop().cursor, (platform::Point{110, 110}));
  struct Step {
    platform::Point pointer;
    platform::Point corner;
  } steps[] = {
      {{500, 200}, {233, 200}},  // wide and flat: the dragged height, four thirds of it across
      {{500, 200}, {233, 200}},  // the same place again: no growth
      {{500, 200}, {233, 200}},
      {{300, 400}, {300, 250}},  // tall and narrow: the dragged width, three quarters of it down
      {{300, 400}, {300, 250}},
      {{150, 120}, {126, 120}},  // back towards the start: it shrinks
      {{50, 50}, {110, 107}},    // behind the start: at least 10 x 10, then the proportion
  };
  for (const Step& s : steps) {
    Move(s.pointer.x, s.pointer.y);
    EXPECT_EQ((platform::Point{zoom.ZoomFrame.right, zoom.ZoomFrame.bottom}), s.corner)
        << "pointer " << s.pointer.x << "," << s.pointer.y;
    EXPECT_EQ(desktop().cursor, s.corner);
  }
  EXPECT_EQ(zoom.ZoomFrame.left, 100);
  EXPECT_EQ(zoom.ZoomFrame.top, 100);
}

// The frame is an inverting dotted outline over the frozen screen: drawn while
// dragging, gone when the frame is released and its content magnified.
TEST_F(ScreenToolTest, TheDraggedFrameIsAnInvertingOutlineThatGoesOnRelease) {
  ShowCoordinates();
  TZoomTool& zoom = Fire<TZoomTool>([](TZoomTool& t) {
    t.ZoomStyle = ZoomWindow;
    t.Proportional = false;
  });
  Move(200, 100);
  Press(Button::Left);
  Move(600, 400);
  // Every other pixel of the outline is inverted; the inside is untouched.
  EXPECT_EQ(At(200, 100), Encoded(200, 100) ^ 0xFFFFFF);
  EXPECT_EQ(At(201, 100), Encoded(201, 100));
  EXPECT_EQ(At(202, 100), Encoded(202, 100) ^ 0xFFFFFF);
  EXPECT_EQ(At(400, 250), Encoded(400, 250));
  // The smaller frame it was a moment ago is gone without a trace.
  EXPECT_EQ(At(209, 105), Encoded(209, 105));
  EXPECT_EQ(At(205, 109), Encoded(205, 109));
  Release(Button::Left);
  EXPECT_TRUE(zoom.Zoomed);
  // 400 x 300 over 800 x 600: each pixel twice across and down, no outline.
  auto cmp = gfx::testing::CompareBitmaps(Screen(), Replicated(800, 600, 2, 200, 100), "frame_released");
  EXPECT_TRUE(cmp.equal) << cmp.message;
  EXPECT_EQ(desktop().cursor, (platform::Point{400, 250}));  // the frame's centre
  // Later presses re-centre the view; no new frame is dragged.
  Move(300, 200);
  Press(Button::Left);
  Move(500, 500);
  Release(Button::Left);
  EXPECT_EQ(zoom.ZoomFrame, (platform::Rect{200, 100, 600, 400}));
}

// A press and release without a drag magnifies the smallest frame, 10 x 10
// under the press, instead of an empty one.
TEST_F(ScreenToolTest, AReleaseWithoutADragMagnifiesTheSmallestFrame) {
  ShowCoordinates();
  TZoomTool& zoom = Fire<TZoomTool>([](TZoomTool& t) {
    t.ZoomStyle = ZoomWindow;
    t.PanEnabled = false;
  });
  Move(200, 150);
  desktop().PressButton(Button::Left, true);
  desktop().PressButton(Button::Left, false);
  desktop().DispatchAll();
  EXPECT_TRUE(zoom.Zoomed);
  EXPECT_EQ(zoom.ZoomSize, (ZoomSourceSize{10, 10, 5, 5}));
  auto cmp = gfx::testing::CompareBitmaps(Screen(), Replicated(800, 600, 80, 60, 200, 150), "click_without_drag");
  EXPECT_TRUE(cmp.equal) << cmp.message;
}

// A frame that is no whole fraction of the screen: the fast replication and
// the canvas's own nearest stretch give the same pixels, for every source
// place and size (whole factors included).
TEST(Magnify, GivesTheCanvasNearestStretchPixelForPixel) {
  const gfx::Bitmap from = CoordinatePicture(640, 480);
  struct Case {
    platform::Rect source;
    int w, h;
  } cases[] = {{{0, 0, 320, 240}, 640, 480},   {{13, 7, 173, 127}, 640, 480}, {{100, 50, 313, 210}, 640, 480},
               {{0, 0, 7, 5}, 640, 480},       {{600, 400, 640, 480}, 640, 480}, {{5, 5, 218, 165}, 1366, 768},
               {{0, 0, 341, 256}, 1024, 768}, {{2, 3, 3, 4}, 50, 40}};
  for (const Case& c : cases) {
    gfx::Bitmap fast(c.w, c.h), reference(c.w, c.h);
    Magnify(fast, from, c.source);
    gfx::Canvas canvas(reference);
    canvas.StretchBlt(0, 0, c.w, c.h, from, c.source.left, c.source.top, c.source.Width(), c.source.Height());
    EXPECT_TRUE(fast.SamePixels(reference)) << c.source.left << "," << c.source.top << " " << c.source.Width() << "x"
                                            << c.source.Height() << " onto " << c.w << "x" << c.h;
  }
}

// Opened while the zoom runs, the dialog gets the cursor free in the middle
// of the screen; afterwards the cursor goes back and is held again.
TEST_F(ScreenToolTest, TheDialogFreesTheCursorWhileTheZoomRuns) {
  Move(300, 300);
  TZoomTool& zoom = Fire<TZoomTool>([](TZoomTool& t) { t.ZoomStyle = ZoomAuto2x; });
  trace().Clear();
  desktop().QueueAnswer({"ZoomConfig", "rb3", ""});
  desktop().QueueAnswer({"ZoomConfig", "ok", ""});
  zoom.EditProperties();
  EXPECT_EQ(zoom.ZoomStyle, ZoomAuto3x);
  // Freed before the dialog showed, held again (with the running zoom's
  // source, 2x) after it closed.
  std::vector<std::string> steps;
  for (const auto& line : trace().lines()) {
    std::string body(platform::sim::Trace::Body(line));
    if (body.rfind("cursor ", 0) == 0 || body.find("TZoomConfig shown") != std::string::npos ||
        body.find("TZoomConfig freed") != std::string::npos)
      steps.push_back(body);
  }
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(steps.front(), "cursor unclip");
  EXPECT_NE(steps[1].find("TZoomConfig shown"), std::string::npos);
  EXPECT_EQ(steps.back(), "cursor clip 200,150,601,451");
  EXPECT_EQ(desktop().cursor, (platform::Point{300, 300}));
}

}  // namespace
}  // namespace tools::screen::test
