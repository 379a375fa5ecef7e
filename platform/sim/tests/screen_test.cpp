// The simulated desktop's screen: the framebuffer shows the windows composed
// in z-order, and changes only when Windows would have something paint.
#include <gtest/gtest.h>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

constexpr gfx::Color Red = gfx::Rgb(255, 0, 0), Green = gfx::Rgb(0, 255, 0), Blue = gfx::Rgb(0, 0, 255),
                     Yellow = gfx::Rgb(255, 255, 0);

// The colour of the screen at a point, read through a capture as a program would.
gfx::Color At(SimProcess& p, int x, int y) {
  gfx::Bitmap one;
  if (!p.CaptureScreen({x, y, x + 1, y + 1}, one)) return gfx::InvalidColor;
  return one.pixel(0, 0);
}

struct Screen : Desk {
  Screen() : Desk(Options()) {
    below = Open(other, {100, 100, 500, 400});
    desk.SetWindowColor(below, Red);
  }
  static DesktopOptions Options() {
    DesktopOptions o;
    o.primaryMonitor = {0, 0, 800, 600};
    return o;
  }
  WindowHandle below;
};

TEST(SimScreen, WindowsComposeInZOrderAndTheTopmostBandStaysOnTop) {
  Screen s;
  WindowHandle upper = s.Open(s.other, {300, 200, 700, 500});
  s.desk.SetWindowColor(upper, Green);
  WindowHandle pinned = s.Open(s.other, {450, 350, 600, 450}, nullptr, true);
  s.desk.SetWindowColor(pinned, Blue);
  EXPECT_EQ(At(s.main, 150, 150), Red);
  EXPECT_EQ(At(s.main, 350, 250), Green);  // the newer window lies over the older one
  EXPECT_EQ(At(s.main, 460, 360), Blue);
  EXPECT_EQ(At(s.main, 50, 50), s.desk.desktopColor);
  s.main.BringToTop(s.below);
  EXPECT_EQ(At(s.main, 350, 250), Red);
  EXPECT_EQ(At(s.main, 460, 360), Blue);  // an ordinary window never rises above a topmost one
  s.main.SetTopmost(pinned, false);
  EXPECT_EQ(At(s.main, 460, 360), Blue);  // now at the top of the ordinary band
  s.main.BringToTop(s.below);
  EXPECT_EQ(At(s.main, 460, 360), Red);
}

TEST(SimScreen, AnOrdinaryHideUncoversTheWindowsBeneathButHidingLeavingThePictureDoesNot) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "leaving its picture" : "ordinary hide");
    Screen s;
    WindowHandle cover = s.Open(s.main, {50, 50, 600, 500}, nullptr, true);
    s.desk.SetWindowColor(cover, Yellow);
    if (leave)
      s.main.HideLeavingPicture(cover);
    else
      s.main.Show(cover, ShowCommand::Hide);
    EXPECT_EQ(At(s.main, 150, 150), leave ? Yellow : Red);
    EXPECT_EQ(At(s.main, 60, 60), leave ? Yellow : s.desk.desktopColor);
    // The window beneath repaints (its program shows something new): only its
    // own part comes back; the desktop beside it keeps the old picture.
    s.desk.SetWindowColor(s.below, Green);
    EXPECT_EQ(At(s.main, 150, 150), Green);
    EXPECT_EQ(At(s.main, 60, 60), leave ? Yellow : s.desk.desktopColor);
  }
}

TEST(SimScreen, AForeignWindowRepaintsWhenItTakesAPress) {
  Screen s;
  WindowHandle cover = s.Open(s.main, {50, 50, 600, 500}, nullptr, true);
  s.desk.SetWindowColor(cover, Yellow);
  s.main.HideLeavingPicture(cover);
  s.desk.MoveMouse({200, 200});
  EXPECT_EQ(At(s.main, 150, 150), Yellow);  // a move is no reason to paint
  s.desk.PressButton(SimDesktop::Button::Left, true);
  EXPECT_EQ(At(s.main, 150, 150), Red);
  EXPECT_EQ(At(s.main, 60, 60), Yellow);
}

TEST(SimScreen, APictureShowsWhereItIsPresentedAndNeverOverAWindowAboveIt) {
  Screen s;
  gfx::Bitmap picture(300, 200, Green);
  WindowHandle w = s.Open(s.main, {100, 100, 400, 300});
  s.main.SetPicture(w, &picture);
  EXPECT_EQ(At(s.main, 110, 110), Green);
  WindowHandle over = s.Open(s.other, {200, 150, 250, 200}, nullptr, true);
  s.desk.SetWindowColor(over, Blue);
  picture.Fill(Yellow);
  EXPECT_EQ(At(s.main, 110, 110), Green);  // changed, not yet presented
  s.main.PresentPicture(w, {0, 0, 150, 100});
  EXPECT_EQ(At(s.main, 110, 110), Yellow);
  EXPECT_EQ(At(s.main, 210, 160), Blue);    // covered there
  EXPECT_EQ(At(s.main, 390, 290), Green);   // outside the dirty rectangle
  s.main.SetBounds(w, {300, 300, 600, 500});  // moved: it paints there, the old place uncovers
  EXPECT_EQ(At(s.main, 310, 310), Yellow);
  EXPECT_EQ(At(s.main, 110, 110), Red);
  EXPECT_EQ(At(s.main, 50, 50), s.desk.desktopColor);
}

TEST(SimScreen, APictureOnTheScreenStaysUntilTakenOffOrPaintedOver) {
  Screen s;
  gfx::Bitmap box(40, 20, Yellow);
  ScreenMark mark = s.main.PutOnScreen({480, 380}, box);  // across the window's corner
  EXPECT_EQ(At(s.main, 485, 385), Yellow);
  EXPECT_EQ(At(s.main, 510, 390), Yellow);
  s.main.TakeOffScreen(mark);
  EXPECT_EQ(At(s.main, 485, 385), Red);
  EXPECT_EQ(At(s.main, 510, 390), s.desk.desktopColor);
  s.main.PutOnScreen({480, 380}, box);
  s.desk.RepaintWindow(s.below);
  EXPECT_EQ(At(s.main, 485, 385), Red);
  EXPECT_EQ(At(s.main, 510, 390), Yellow);  // the desktop did not repaint
}

TEST(SimScreen, MonitorsLeftOfThePrimaryLieAtNegativeCoordinates) {
  DesktopOptions o;
  o.primaryMonitor = {0, 0, 800, 600};
  o.extraMonitors = {{-640, 100, 0, 580}};
  Desk d(o);
  EXPECT_EQ(d.desk.screenArea(), (Rect{-640, 0, 800, 600}));
  EXPECT_EQ(d.main.VirtualScreen(), (Rect{-640, 0, 800, 600}));
  WindowHandle w = d.Open(d.other, {-600, 200, -100, 400});
  d.desk.SetWindowColor(w, Green);
  gfx::Bitmap strip;
  ASSERT_TRUE(d.main.CaptureScreen({-650, 250, -550, 251}, strip));
  EXPECT_EQ(strip.pixel(0, 0), 0u);                  // beyond every monitor: black
  EXPECT_EQ(strip.pixel(20, 0), d.desk.desktopColor);  // the desktop at -630
  EXPECT_EQ(strip.pixel(60, 0), Green);

  Recorder told(d.desk);
  d.Open(d.main, {0, 0, 10, 10}, &told);
  d.desk.SetMonitors({{0, 0, 1024, 768}});
  d.desk.DispatchAll();
  EXPECT_EQ(d.main.VirtualScreen(), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(told.TimesOf(msg::DisplayChange).size(), 1u);
  EXPECT_EQ(At(d.main, 1000, 10), d.desk.desktopColor);
}

TEST(SimScreen, OurWindowsGetDoubleClicksWithinTheTimeAndDistance) {
  struct Case {
    const char* name;
    int secondDelay;
    Point secondAt;
    std::uint32_t secondMessage;
  } cases[] = {
      {"quick and still", 300, {200, 200}, 0x203},
      {"at the limit of time and distance", 500, {202, 198}, 0x203},
      {"too late", 501, {200, 200}, 0x201},
      {"too far", 100, {203, 200}, 0x201},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desk d;
    Recorder ours(d.desk);
    d.Open(d.main, {0, 0, 600, 600}, &ours);
    d.desk.MoveMouse({200, 200});
    d.desk.PressButton(SimDesktop::Button::Left, true);
    d.desk.PressButton(SimDesktop::Button::Left, false);
    d.desk.AdvanceBy(static_cast<std::uint64_t>(c.secondDelay));
    d.desk.MoveMouse(c.secondAt);
    d.desk.PressButton(SimDesktop::Button::Left, true);
    d.desk.PressButton(SimDesktop::Button::Left, false);
    d.desk.DispatchAll();
    std::vector<std::uint32_t> presses;
    for (const auto& r : ours.log)
      if (r.msg == 0x201 || r.msg == 0x203) presses.push_back(r.msg);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1], c.secondMessage);
  }
}

TEST(SimScreen, AThirdQuickPressIsAPlainPressAndForeignWindowsNeverGetDoubleClicks) {
  Desk d;
  Recorder ours(d.desk);
  WindowHandle mine = d.Open(d.main, {0, 0, 300, 300}, &ours);
  WindowHandle theirs = d.Open(d.other, {300, 0, 600, 300});
  for (Point p : {Point{100, 100}, Point{400, 100}})
    for (int i = 0; i < 3; ++i) {
      d.desk.MoveMouse(p);
      d.desk.PressButton(SimDesktop::Button::Right, true);
      d.desk.PressButton(SimDesktop::Button::Right, false);
    }
  d.desk.DispatchAll();
  std::vector<std::uint32_t> ourPresses, theirPresses;
  for (const auto& r : ours.log)
    if (r.msg == 0x204 || r.msg == 0x206) ourPresses.push_back(r.msg);
  for (const auto& m : d.desk.Window(theirs)->received)
    if (m.msg == 0x204 || m.msg == 0x206) theirPresses.push_back(m.msg);
  EXPECT_EQ(ourPresses, (std::vector<std::uint32_t>{0x204, 0x206, 0x204}));
  EXPECT_EQ(theirPresses, (std::vector<std::uint32_t>{0x204, 0x204, 0x204}));
  (void)mine;
}

TEST(SimScreen, PrintJobsAreKeptAndFailWithoutAPrinter) {
  Desk d;
  gfx::Bitmap page(20, 10, Blue);
  ASSERT_TRUE(d.main.DefaultPrinter().has_value());
  EXPECT_TRUE(d.main.PrintPicture("Page", page, {300, 300, 500, 400}));
  ASSERT_EQ(d.desk.printJobs.size(), 1u);
  EXPECT_EQ(d.desk.printJobs[0].target, (Rect{300, 300, 500, 400}));
  EXPECT_TRUE(d.desk.printJobs[0].picture.SamePixels(page));
  d.desk.printer.reset();
  EXPECT_FALSE(d.main.DefaultPrinter().has_value());
  EXPECT_FALSE(d.main.PrintPicture("Page", page, {0, 0, 20, 10}));
  EXPECT_EQ(d.desk.printJobs.size(), 1u);
}

}  // namespace
}  // namespace platform::sim::test
