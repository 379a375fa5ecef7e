// The slide show through the application's automation, against the simulated
// desktop's fake application: where the slides are on the screen, the slide
// events once a second, the commands, and shapes put on the current slide.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_slideshow.h"
#include "session/A_prefs.h"
#include "session/session_state.h"
#include "test_support/sim_fixture.h"
#include "tools/common/slide_geometry.h"
#include "tools/common/slide_show.h"
#include "triggers/a_trigger.h"

namespace {

namespace sim = platform::sim;
using namespace tools::common;

TEST(SlideGeometry, ScaleAndOffsetOfTheSlideInTheWindow) {
  struct Case {
    const char* what;
    int w, h;
    double sw, sh;
    double scale;
    int offsetX, offsetY, shownW, shownH;
  } cases[] = {
      // sx = 1280/720 = 1.7778 < sy = 1024/540 = 1.8963: as wide as the window.
      {"4:3 slide full screen on 1280x1024", 1280, 1024, 720, 540, 1280.0 / 720, 0, 32, 1280, 960},
      // sx = 1024/960 = 1.0667 < sy = 768/540 = 1.4222: 576 high, 96 above and below.
      {"16:9 slide on a 4:3 screen", 1024, 768, 960, 540, 1024.0 / 960, 0, 96, 1024, 576},
      // sy = 1080/540 = 2 < sx = 1920/720 = 2.6667: 1440 wide, 240 on each side.
      {"4:3 slide on a 16:9 screen", 1920, 1080, 720, 540, 2.0, 240, 0, 1440, 1080},
      // An odd margin: (1025 - 1024) div 2 = 0 across; the shown width rounds.
      {"a window one pixel wider than the slide's shape", 1025, 768, 720, 540, 768.0 / 540, 0, 0, 1024, 768},
      {"equal proportions", 1024, 768, 720, 540, 1024.0 / 720, 0, 0, 1024, 768},
  };
  for (const auto& c : cases) {
    auto fit = FitSlide(c.w, c.h, c.sw, c.sh);
    ASSERT_TRUE(fit) << c.what;
    EXPECT_NEAR(fit->SlideScale, c.scale, 1e-9) << c.what;
    EXPECT_EQ(fit->SlideOffsetX, c.offsetX) << c.what;
    EXPECT_EQ(fit->SlideOffsetY, c.offsetY) << c.what;
    EXPECT_EQ(fit->ShownWidth, c.shownW) << c.what;
    EXPECT_EQ(fit->ShownHeight, c.shownH) << c.what;
  }
  // A master of no size, a window of none, and what is no number give no fit.
  for (double bad : {0.0, -720.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(FitSlide(1024, 768, bad, 540)) << bad;
    EXPECT_FALSE(FitSlide(1024, 768, 720, bad)) << bad;
  }
  EXPECT_FALSE(FitSlide(0, 768, 720, 540));
  EXPECT_FALSE(FitSlide(1024, -1, 720, 540));
}

TEST(SlideGeometry, PointsToPixelsAndBack) {
  EXPECT_EQ(PointsToPixels(768, 96), 1024);
  EXPECT_EQ(PointsToPixels(540, 120), 900);
  EXPECT_EQ(PointsToPixels(0, 96), 0);
  EXPECT_EQ(PointsToPixels(0.37, 96), 0);        // round(0.493)
  EXPECT_EQ(PointsToPixels(-10, 96), -13);       // a window partly off the screen
  EXPECT_EQ(PointsToPixels(1e300, 96), 1 << 20); // absurd sizes are held to a bound
  EXPECT_EQ(PointsToPixels(std::numeric_limits<double>::quiet_NaN(), 96), 0);
  EXPECT_EQ(PointsToPixels(72, 0), 0);
  EXPECT_EQ(SlideCoordinate(200, 96, 1024.0 / 960), 98);  // round(104 * 0.9375) = round(97.5)
  EXPECT_EQ(LengthOnSlide(100, 2.0), 50);
  EXPECT_EQ(SlideCoordinate(5, 0, 0), 0);  // no scale: nothing divides by zero
  EXPECT_EQ(LengthOnSlide(5, 0), 0);
}

class SlideShowTest : public test_support::SimTest {
 protected:
  void SetUp() override {
    StartProgram();
    sim::StartSlideShowApp(desktop());
    sim::OpenPresentation(desktop(), 200);
  }
  void BindSlideEvents() {
    triggers::GetOrCreateTrigger(shared::EvNextSlide);
    triggers::BindTool(shared::EvNextSlide, tool::MakeTool<tool::TBasicTool>());
  }
  // The slide events the check posted since the last call.
  std::vector<int> Check() {
    trace().Clear();
    CheckSlideShow();
    desktop().DispatchAll();
    std::vector<int> codes;
    for (const auto& line : trace().Of("command"))
      if (line.rfind("104 ", 0) == 0) codes.push_back(std::stoi(line.substr(4)));
    return codes;
  }
  sim::SimSlideShowApp& app() { return desktop().slideShowApp; }
};

TEST_F(SlideShowTest, SlideChangesBecomeEventsOnceASecond) {
  BindSlideEvents();
  EXPECT_EQ(Check(), std::vector<int>{});  // no show yet
  sim::RunSlideShow(desktop(), 1);
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4202}));  // first seen at slide 1: next, and slide 1
  EXPECT_EQ(Check(), std::vector<int>{});              // unchanged
  sim::PresenterGoesTo(desktop(), 3);
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4204}));
  sim::PresenterGoesTo(desktop(), 2);
  EXPECT_EQ(Check(), (std::vector<int>{4201, 4203}));  // 3 back to 2
  sim::PresenterGoesTo(desktop(), 101);
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4302}));  // the last slide with an event of its own
  sim::PresenterGoesTo(desktop(), 150);
  EXPECT_EQ(Check(), std::vector<int>{4200});          // beyond 101: next or previous only
  sim::PresenterGoesTo(desktop(), 149);
  EXPECT_EQ(Check(), std::vector<int>{4201});
  sim::EndSlideShow(desktop());
  EXPECT_EQ(Check(), std::vector<int>{});
  EXPECT_EQ(SlideShow().LastSlide, 0);
  sim::RunSlideShow(desktop(), 1);  // a new show starts afresh
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4202}));
  // The events reach the trigger table: 4200 is bound, the rest is not.
  EXPECT_TRUE(trace().Contains("event 4200 fired"));
  EXPECT_TRUE(trace().Contains("event 4202 unbound"));
}

TEST_F(SlideShowTest, NothingBoundAsksTheApplicationNothing) {
  sim::RunSlideShow(desktop(), 4);
  app().calls = 0;
  EXPECT_EQ(Check(), std::vector<int>{});
  EXPECT_EQ(app().calls, 0);
  // One binding anywhere in the slide events is enough.
  triggers::GetOrCreateTrigger(4250);
  triggers::BindTool(4250, tool::MakeTool<tool::TBasicTool>());
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4205}));
  EXPECT_GT(app().calls, 0);
}

TEST_F(SlideShowTest, WithEventsOffTheShowIsStillFollowed) {
  BindSlideEvents();
  sim::RunSlideShow(desktop(), 2);
  session::Prefs().PowerpointEnabled = false;
  EXPECT_EQ(Check(), std::vector<int>{});
  EXPECT_EQ(SlideShow().LastSlide, 2);
  sim::PresenterGoesTo(desktop(), 5);
  EXPECT_EQ(Check(), std::vector<int>{});
  EXPECT_EQ(SlideShow().LastSlide, 5);
  // Turned on again at the same slide: no change to report.
  session::Prefs().PowerpointEnabled = true;
  EXPECT_EQ(Check(), std::vector<int>{});
  sim::PresenterGoesTo(desktop(), 6);
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4207}));
}

// Whatever the application says or fails to say, no show is seen rather than a
// wrong one, and no slide code is posted for a position it cannot have.
TEST_F(SlideShowTest, AnApplicationThatCannotAnswerShowsNoShow) {
  BindSlideEvents();
  sim::RunSlideShow(desktop(), 3);
  struct Case {
    const char* what;
    void (*spoil)(sim::SimSlideShowApp&);
  } cases[] = {
      {"no automation published", [](sim::SimSlideShowApp& a) { a.publishes = false; }},
      {"every call fails", [](sim::SimSlideShowApp& a) { a.failing = true; }},
      {"a master of no width", [](sim::SimSlideShowApp& a) { a.masterWidth = 0; }},
      {"a master of no height", [](sim::SimSlideShowApp& a) { a.masterHeight = 0; }},
      {"a window of no size", [](sim::SimSlideShowApp& a) { a.window.width = 0; }},
      {"a position before the first slide", [](sim::SimSlideShowApp& a) { a.position = 0; }},
      {"a position past the last slide", [](sim::SimSlideShowApp& a) { a.position = 201; }},
  };
  for (const auto& c : cases) {
    sim::SimSlideShowApp saved = app();
    platform::os().slideShow().Disconnect();
    c.spoil(app());
    EXPECT_FALSE(PowerpointSlideshowRunning()) << c.what;
    EXPECT_EQ(Check(), std::vector<int>{}) << c.what;
    EXPECT_EQ(SlideShow().LastSlide, 0) << c.what;
    app() = saved;
  }
  // The application quits and comes back: the program connects again.
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4204}));
  sim::QuitSlideShowApp(desktop());
  EXPECT_EQ(Check(), std::vector<int>{});
  sim::StartSlideShowApp(desktop(), "PP9FrameClass");
  sim::OpenPresentation(desktop(), 5);
  sim::RunSlideShow(desktop(), 2);
  EXPECT_EQ(Check(), (std::vector<int>{4200, 4203}));
}

TEST_F(SlideShowTest, TheLookAtTheShowGivesItsGeometryInPixels) {
  sim::RunSlideShow(desktop(), 7);
  app().window = {0, 0, 768, 576};  // 1024 x 768 pixels at 96 per inch
  app().masterWidth = 960;          // a 16:9 slide
  app().masterHeight = 540;
  ASSERT_TRUE(PowerpointSlideshowRunning());
  const SlideShowInfo& i = SlideShow().Info;
  EXPECT_EQ(i.ShowPosition, 7);
  EXPECT_EQ(i.WindowWidth, 1024);
  EXPECT_EQ(i.WindowHeight, 768);
  EXPECT_EQ(i.SlideOffsetY, 96);
  EXPECT_EQ(i.ShownHeight, 576);
  desktop().pixelsPerInch = {120, 120};  // a screen at 125 %
  ASSERT_TRUE(PowerpointSlideshowRunning());
  EXPECT_EQ(SlideShow().Info.WindowWidth, 1280);
  EXPECT_EQ(SlideShow().Info.WindowHeight, 960);
}

TEST_F(SlideShowTest, CommandsDriveTheShow) {
  sim::RunSlideShow(desktop(), 5);
  struct Case {
    int command, n;
    bool reset;
    int position;  // afterwards; 0: the show ended
    const char* call;
  } cases[] = {
      {PPGoto, 12, true, 12, "automation GotoSlide 12 reset"},
      {PPGoto, 3, false, 3, "automation GotoSlide 3"},
      {PPNext, 0, false, 4, "automation Next"},
      {PPPrevious, 0, false, 3, "automation Previous"},
      {PPLast, 0, false, 200, "automation Last"},
      {PPFirst, 0, false, 1, "automation First"},
      {PPGoto, 999, false, 1, "automation GotoSlide 999 refused"},  // no such slide
      {PPNone, 0, false, 1, nullptr},
      {9, 0, false, 1, nullptr},
      {PPExit, 0, false, 0, "automation Exit"},
  };
  for (const auto& c : cases) {
    trace().Clear();
    PPCommand(c.command, c.n, c.reset);
    EXPECT_EQ(app().position, c.position) << c.command;
    if (c.call)
      EXPECT_TRUE(trace().Contains(c.call)) << c.call;
    else
      EXPECT_TRUE(trace().Of("automation").empty()) << c.command;
  }
  // Without a show nothing is sent.
  trace().Clear();
  PPCommand(PPNext, 0, false);
  EXPECT_TRUE(trace().Of("automation").empty());
}

TEST_F(SlideShowTest, ToggleRunningEndsOrStartsTheShow) {
  ToggleRunning();
  EXPECT_TRUE(app().running);
  EXPECT_EQ(app().position, 1);
  ToggleRunning();
  EXPECT_FALSE(app().running);
  // Without an open presentation there is nothing to start.
  sim::OpenPresentation(desktop(), 0);
  ToggleRunning();
  EXPECT_FALSE(app().running);
  // Without the application nothing happens at all.
  sim::QuitSlideShowApp(desktop());
  app().calls = 0;
  ToggleRunning();
  EXPECT_EQ(app().calls, 0);
}

// 960 x 540 points on 1024 x 768 pixels: scale 1024/960, 96 pixels above the slide.
TEST_F(SlideShowTest, DrawingsBecomeShapesOnTheCurrentSlide) {
  sim::RunSlideShow(desktop(), 4);
  app().masterWidth = 960;
  app().masterHeight = 540;
  const double s = 1024.0 / 960;
  SlideShape shape{PowerpointerAutoShape(2), 1, 0x00FF00, 6, 0x0000FF};
  DrawShape(shape, {100, 200, 400, 500});
  ASSERT_EQ(app().shapes.size(), 1u);
  const sim::SimSlideShape& a = app().shapes[0];
  EXPECT_EQ(a.slide, 4);
  EXPECT_EQ(a.autoShapeType, 9);  // an oval
  // Shrunk by 6 div 2 + 2 = 5 pixels on every side: (105, 205) - (395, 495).
  EXPECT_EQ(a.where.left, std::lround(105 / s));
  EXPECT_EQ(a.where.top, std::lround((205 - 96) / s));
  EXPECT_EQ(a.where.width, std::lround(290 / s));
  EXPECT_EQ(a.where.height, std::lround(290 / s));
  EXPECT_DOUBLE_EQ(a.style.lineWeight, 6 / s);
  EXPECT_EQ(a.style.lineColor, 0x0000FFu);
  EXPECT_EQ(a.style.fillColor, 0x00FF00u);
  EXPECT_EQ(a.style.fillTransparency, 0.5);
  for (auto [mode, transparency] : {std::pair{0, std::optional<double>(1.0)}, {2, std::nullopt}, {3, 0.0}}) {
    shape.fillMode = mode;
    DrawShape(shape, {0, 0, 50, 50});
    EXPECT_EQ(app().shapes.back().style.fillTransparency, transparency) << mode;
  }

  tool::ToolFont font{"Arial", 32, 1 | 4, 0x112233};
  DrawText(300, 400, font, "Questions?");
  DrawText(300, 400, font, "");  // nothing to add
  ASSERT_EQ(app().shapes.size(), 6u);
  const sim::SimSlideShape& text = app().shapes[4];
  EXPECT_EQ(text.kind, "textbox");
  EXPECT_EQ(text.text, "Questions?");
  EXPECT_EQ(text.fontName, "Arial");
  EXPECT_EQ(text.textStyle.size, std::lround(32 / s));
  EXPECT_TRUE(text.textStyle.bold);
  EXPECT_FALSE(text.textStyle.italic);
  EXPECT_TRUE(text.textStyle.underline);
  EXPECT_EQ(text.where.left, std::lround(300 / s));
  EXPECT_EQ(text.where.width, 1000);
  EXPECT_EQ(app().shapes[5].text, "");  // the second, empty box
  EXPECT_EQ(app().shapes[5].where.left, 10);

  std::vector<platform::Point> stroke{{100, 96}, {200, 196}, {300, 96}};
  DrawPen(stroke, 0, 0x0000FF);  // a width of 0 would be no line: it becomes 1 point
  const sim::SimSlideShape& pen = app().shapes.back();
  EXPECT_EQ(pen.kind, "polyline");
  ASSERT_EQ(pen.points.size(), 3u);
  EXPECT_EQ(pen.points[1].x, std::lround(200 / s));
  EXPECT_EQ(pen.points[1].y, std::lround(100 / s));
  EXPECT_EQ(pen.lineWeight, 1.0);

  // No show: nothing is added.
  sim::EndSlideShow(desktop());
  DrawShape(shape, {0, 0, 50, 50});
  DrawPen(stroke, 3, 0);
  EXPECT_EQ(app().shapes.size(), 7u);
}

}  // namespace
