// The swipe button as timelines: presses, physical mouse motion and releases
// against the arrows drawn, the chooser, what is told and what is reported,
// on the 50 ms grid of the fast timer.
#include "app/swipe_button.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

class Recording final : public SwipeButtonHost {
 public:
  bool toolActive = false, captureAvailable = true, trail = true, mediaCenterFull = false;
  bool capturing = false;
  platform::Point unread{0, 0};
  platform::Tick now = 0;
  std::ostringstream log;

  void Say(const std::string& what) { log << now << ":" << what << " "; }
  bool AnyToolActive() override { return toolActive; }
  bool StartCapture() override {
    if (!captureAvailable) return false;
    capturing = true;
    unread = {0, 0};
    Say("capture");
    return true;
  }
  void StopCapture() override {
    capturing = false;
    Say("stop");
  }
  bool CaptureRunning() override { return capturing; }
  std::optional<platform::Point> ReadRelativeMotion() override {
    if (!capturing || (unread.x == 0 && unread.y == 0)) return std::nullopt;
    platform::Point p = unread;
    unread = {0, 0};
    return p;
  }
  bool GestureTrail() override { return trail; }
  bool MediaCenterFillsScreen() override { return mediaCenterFull; }
  void ShrinkMediaCenter() override {
    mediaCenterFull = false;
    Say("shrink");
  }
  void InvertArrow(int direction) override { Say("arrow" + std::to_string(direction)); }
  void ShowChooser() override { Say("chooser"); }
  void ShowChooserDirection(int direction) override { Say("in-chooser" + std::to_string(direction)); }
  void CloseChooser() override { Say("close"); }
  void Report(int direction) override { Say("report" + std::to_string(direction)); }
  void ShowUnavailable() override { Say("unavailable"); }
  void ShowHint() override { Say("hint"); }
};

// At its time, before that time's fast timer: the press, the release, the
// mouse moved by (dx, dy) counts (y growing downwards), or Media Center
// starting (dx 1) or ceasing (dx 0) to fill the screen.
struct Event {
  platform::Tick at;
  enum { Down, Up, Move, Fill } what;
  int dx = 0, dy = 0;
};

struct Case {
  const char* name;
  std::vector<Event> events;
  const char* expected;
  void (*setup)(Recording&) = nullptr;
};

std::string Play(const Case& c) {
  Recording host;
  if (c.setup) c.setup(host);
  SwipeButton button(host);
  bool held = false;
  std::size_t next = 0;
  for (platform::Tick t = 0; t <= c.events.back().at + 100; t += 50) {
    host.now = t;
    for (; next < c.events.size() && c.events[next].at <= t; ++next) {
      const Event& e = c.events[next];
      if (e.what == Event::Down) button.Down(t), held = true;
      if (e.what == Event::Up) button.Up(), held = false;
      if (e.what == Event::Move) host.unread = {host.unread.x + e.dx, host.unread.y + e.dy};
      if (e.what == Event::Fill) host.mediaCenterFull = e.dx != 0;
    }
    if (held) button.Tick(t);
  }
  return host.log.str();
}

using E = Event;

TEST(SwipeButtonTest, Timelines) {
  const Case cases[] = {
      {"a quick swipe right shows its arrow and fires at the release",
       {{0, E::Down}, {100, E::Move, 500, 0}, {300, E::Up}},
       "0:capture 100:arrow3022 300:stop 300:arrow3022 300:report3022 "},
      {"the threshold is exceeded, not reached",
       {{0, E::Down}, {100, E::Move, 0, -400}, {150, E::Move, 0, -1}, {300, E::Up}},
       "0:capture 150:arrow3020 300:stop 300:arrow3020 300:report3020 "},
      {"a tap tells how the button works and fires nothing",
       {{0, E::Down}, {200, E::Up}},
       "0:capture 200:stop 200:hint "},
      {"held still past a second, the chooser opens and closes at the release",
       {{0, E::Down}, {1200, E::Up}},
       "0:capture 1050:chooser 1200:stop 1200:close "},
      {"a swipe in the chooser is shown there and fires",
       {{0, E::Down}, {1100, E::Move, 0, 500}, {1300, E::Up}},
       "0:capture 1050:chooser 1100:in-chooser3024 1300:stop 1300:close 1300:report3024 "},
      {"motion back within the threshold fires nothing",
       {{0, E::Down}, {100, E::Move, 500, 0}, {200, E::Move, -300, 0}, {300, E::Up}},
       "0:capture 100:arrow3022 300:stop 300:arrow3022 "},
      // Right, up-right, right: from the second change on the sum is held at
      // radius 410, so the pull back to 210 still points right.
      {"after two changes the motion is held on the circle",
       {{0, E::Down}, {100, E::Move, 500, 0}, {200, E::Move, 0, -400}, {300, E::Move, 0, 400},
        {400, E::Move, -200, 0}, {500, E::Up}},
       "0:capture 100:arrow3022 200:arrow3022 200:arrow3021 300:arrow3021 300:arrow3022 500:stop 500:arrow3022 "
       "500:report3022 "},
      {"without the trail no arrow, and the chooser opens though a direction was found",
       {{0, E::Down}, {100, E::Move, -500, 0}, {1200, E::Up}},
       "0:capture 1050:chooser 1200:stop 1200:close 1200:report3026 ",
       [](Recording& h) { h.trail = false; }},
      {"Media Center filling the screen: no arrow, and it shrinks before the chooser",
       {{0, E::Down}, {100, E::Move, 300, 300}, {1200, E::Up}},
       "0:capture 1050:shrink 1050:chooser 1200:stop 1200:close 1200:report3023 ",
       [](Recording& h) { h.mediaCenterFull = true; }},
      // Up-right is found while no arrow can be drawn: the arrow of right
      // stays, and is the one erased when left comes.
      {"the arrow erased is the one on the screen",
       {{0, E::Down}, {100, E::Move, 500, 0}, {150, E::Fill, 1}, {200, E::Move, 0, -900}, {250, E::Fill, 0},
        {300, E::Move, -1500, 900}, {400, E::Up}},
       "0:capture 100:arrow3022 300:arrow3022 300:arrow3026 400:stop 400:arrow3026 400:report3026 "},
      {"while a tool is active the button does nothing at all",
       {{0, E::Down}, {100, E::Move, 500, 0}, {300, E::Up}},
       "",
       [](Recording& h) { h.toolActive = true; }},
      {"without a relative reader the user is told, and the release does nothing",
       {{0, E::Down}, {100, E::Move, 500, 0}, {300, E::Up}},
       "0:unavailable ",
       [](Recording& h) { h.captureAvailable = false; }},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c), c.expected) << c.name;
}

// A release that comes while a tool holds the capture (the press was refused
// because it ran) leaves that tool's capture alone.
TEST(SwipeButtonTest, AReleaseDoesNotEndACaptureItDidNotStart) {
  Recording host;
  SwipeButton button(host);
  host.toolActive = true;
  button.Down(0);
  host.capturing = true;  // the tool's
  button.Up();
  EXPECT_TRUE(host.capturing);
  EXPECT_EQ(host.log.str(), "");
}

TEST(SwipeButtonTest, AbandonedAtShutdownItCleansUpAndReportsNothing) {
  Recording host;
  SwipeButton button(host);
  button.Down(0);
  host.unread = {0, 600};
  button.Tick(50);
  button.Abandon();
  EXPECT_FALSE(host.capturing);
  EXPECT_EQ(host.log.str(), "0:capture 0:arrow3024 0:stop 0:arrow3024 ");
}

}  // namespace
}  // namespace app
