// The device buttons' state machine: a table of timelines (mode x HoldToRun x
// RepeatInterval x press and release) against what the program is asked to
// do, on the 50 ms grid of the fast timer.
#include "app/device_buttons.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

// Tool 7 is bound to button 5 unless the case says otherwise.
class Recording final : public DeviceButtonHost {
 public:
  std::map<int, ButtonMode> modes;
  std::map<int, ButtonTool> bound;
  std::vector<std::pair<platform::Tick, platform::Tick>> busy;  // another tool runs in [from, to)
  bool toolGone = false;
  platform::Tick now = 0;
  std::ostringstream log;

  void Say(const std::string& what) { log << now << ":" << what << " "; }
  ButtonMode ModeOf(int code) override { return modes.count(code) ? modes[code] : ButtonMode::Click; }
  std::optional<ButtonTool> BoundTool(int code) override {
    if (toolGone || !bound.count(code)) return std::nullopt;
    return bound[code];
  }
  std::optional<ButtonTool> FindTool(std::uint32_t id) override {
    for (auto& [code, t] : bound)
      if (t.id == id && !toolGone) return t;
    return std::nullopt;
  }
  bool AnyToolActive() override {
    for (auto [from, to] : busy)
      if (now >= from && now < to) return true;
    return false;
  }
  void Activate(std::uint32_t id) override { Say("activate" + std::to_string(id)); }
  void Deactivate(std::uint32_t id) override { Say("deactivate" + std::to_string(id)); }
  void FreezePointer() override { Say("freeze"); }
  void ReleasePointer() override { Say("free"); }
  void SwallowAllMouse(bool on) override { Say(on ? "swallow" : "unswallow"); }
  void SwipeButtonDown() override { Say("swipe-down"); }
  void SwipeButtonUp() override { Say("swipe-up"); }
  void SwipeButtonTick() override {
    if (now % 250 == 0) Say("swipe-tick");  // one in five, to keep the lines short
  }
};

struct Event {
  platform::Tick at;
  bool down;
  int code;
};

struct Case {
  const char* name;
  ButtonMode mode;
  bool bound;
  bool holdToRun;
  int delay, interval;
  std::vector<Event> events;  // handled before the fast timer of their time
  const char* expected;
  std::vector<std::pair<platform::Tick, platform::Tick>> busy = {};
  platform::Tick toolGoneAt = 0;  // the tool freed from then on (0: never)
};

std::string Play(const Case& c) {
  Recording host;
  host.modes[5] = c.mode;
  if (c.bound) host.bound[5] = ButtonTool{7, c.holdToRun, c.delay, c.interval};
  host.bound[6] = ButtonTool{8, false, 500, 0};
  host.busy = c.busy;
  DeviceButtons buttons(host);
  platform::Tick end = c.events.back().at + 200;
  std::size_t next = 0;
  for (platform::Tick t = 0; t <= end; t += 50) {
    host.now = t;
    host.toolGone = c.toolGoneAt != 0 && t >= c.toolGoneAt;
    for (; next < c.events.size() && c.events[next].at == t; ++next) {
      if (c.events[next].down)
        buttons.ButtonDown(c.events[next].code, t);
      else
        buttons.ButtonUp(c.events[next].code);
    }
    buttons.FastTimer(t);
  }
  EXPECT_EQ(buttons.PressedButton(), -1) << c.name;
  return host.log.str();
}

TEST(DeviceButtons, Timelines) {
  using M = ButtonMode;
  const Case cases[] = {
      {"click fires at the press only", M::Click, true, false, 500, 0, {{0, true, 5}, {1200, false, 5}}, "0:activate7 "},
      {"click repeats after the delay, then at the interval until the release", M::Click, true, false, 500, 300,
       {{0, true, 5}, {1200, false, 5}}, "0:activate7 500:activate7 800:activate7 1100:activate7 "},
      {"a repeat waits while a tool is active, then counts on from when it fired", M::Click, true, false, 500, 300,
       {{0, true, 5}, {1200, false, 5}}, "0:activate7 700:activate7 1000:activate7 ", {{450, 700}}},
      {"a repeat off the grid fires on the next tick", M::Click, true, false, 520, 120,
       {{0, true, 5}, {800, false, 5}}, "0:activate7 550:activate7 700:activate7 "},
      {"released before the delay: no repeat", M::Click, true, false, 500, 300, {{0, true, 5}, {450, false, 5}},
       "0:activate7 "},
      {"unbound click does nothing", M::Click, false, false, 0, 0, {{0, true, 5}, {300, false, 5}}, ""},
      {"hold with HoldToRun runs exactly while held", M::Hold, true, true, 500, 0, {{0, true, 5}, {600, false, 5}},
       "0:activate7 600:deactivate7 "},
      {"hold without HoldToRun freezes and swallows, fires at the release", M::Hold, true, false, 500, 0,
       {{0, true, 5}, {600, false, 5}}, "0:freeze 0:swallow 600:unswallow 600:free 600:activate7 "},
      {"hold with a repeat fires at the press and repeats, not at the release", M::Hold, true, false, 200, 300,
       {{0, true, 5}, {600, false, 5}}, "0:freeze 0:swallow 0:activate7 200:activate7 500:activate7 600:unswallow 600:free "},
      {"unbound hold does nothing", M::Hold, false, false, 0, 0, {{0, true, 5}, {300, false, 5}}, ""},
      {"a second button while one is held is ignored, and so is its release", M::Click, true, false, 500, 0,
       {{0, true, 5}, {100, true, 6}, {200, false, 6}, {300, false, 5}, {400, true, 6}, {500, false, 6}},
       "0:activate7 400:activate8 "},
      {"a release of another code leaves the held button held", M::Hold, true, true, 500, 0,
       {{0, true, 5}, {100, false, 6}, {300, false, 5}}, "0:activate7 300:deactivate7 "},
      {"a tool freed while held stops its repeat", M::Click, true, false, 100, 100,
       {{0, true, 5}, {600, false, 5}}, "0:activate7 100:activate7 200:activate7 ", {}, 250},
      {"a hold tool freed while held still gives the pointer and the mouse back", M::Hold, true, false, 500, 0,
       {{0, true, 5}, {600, false, 5}}, "0:freeze 0:swallow 600:unswallow 600:free ", {}, 300},
      {"the swipe button is sampled while held", M::Swipe, true, false, 500, 300, {{0, true, 5}, {600, false, 5}},
       "0:swipe-down 0:swipe-tick 250:swipe-tick 500:swipe-tick 600:swipe-up "},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c), c.expected) << c.name;
}

TEST(DeviceButtons, AbandonGivesThePointerBackWithoutFiring) {
  Recording host;
  host.modes[5] = ButtonMode::Hold;
  host.bound[5] = ButtonTool{7, false, 500, 0};
  DeviceButtons buttons(host);
  buttons.ButtonDown(5, 0);
  host.now = 100;
  buttons.Abandon();
  buttons.ButtonUp(5);  // the release that comes after: nothing held any more
  EXPECT_EQ(host.log.str(), "0:freeze 0:swallow 100:unswallow 100:free ");
  EXPECT_EQ(buttons.PressedButton(), -1);
}

}  // namespace
}  // namespace app
