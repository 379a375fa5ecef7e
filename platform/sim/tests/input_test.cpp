// Input on its way through the hooks: a hook procedure runs in the thread of
// the program the input is for, so that program handles nothing while the
// hook works; a caption bar makes non-client messages.
#include <string>
#include <vector>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

// Hook procedures are plain functions: they reach the test through these.
struct HookSeen {
  std::vector<std::uint32_t> messages;
  std::vector<Platform*> ranIn;
  std::uint32_t sleepOn = 0;
  bool sleeping = false;
};
HookSeen* seen = nullptr;

HookVerdict Watch(int, const MouseHookInput& in) {
  seen->messages.push_back(in.message);
  seen->ranIn.push_back(&platform::os());
  if (in.message == seen->sleepOn) {
    seen->sleeping = true;
    platform::os().clock().Sleep(100);
    seen->sleeping = false;
  }
  return HookVerdict::PassOn;
}

TEST(Hooks, AHookRunsInTheTargetsThreadWhichHandlesNothingWhileItSleeps) {
  Desk d;
  HookSeen s;
  seen = &s;
  s.sleepOn = msg::LButtonDown;
  Recorder mine(d.desk), theirs(d.desk);
  WindowHandle wMine = d.Open(d.main, {600, 0, 700, 100}, &mine);
  WindowHandle wTheirs = d.Open(d.other, {0, 0, 400, 400}, &theirs);
  std::vector<std::string> pings;
  mine.react = [&](const Message& m) {
    if (m.msg == Ping) pings.push_back(s.sleeping ? "mine during the hook" : "mine after");
  };
  theirs.react = [&](const Message& m) {
    if (m.msg == Ping) pings.push_back(s.sleeping ? "theirs during the hook" : "theirs after");
  };
  ScopedPlatform bind(d.main);
  ASSERT_TRUE(d.main.InstallMouseHook(Watch));
  d.main.Post(wMine, {Ping, 0, 0});
  d.main.Post(wTheirs, {Ping, 0, 0});
  d.desk.MoveMouse({100, 100});
  d.desk.PressButton(SimDesktop::Button::Left, true);  // the hook sleeps 100 ms in the editor's thread
  d.desk.PressButton(SimDesktop::Button::Left, false);
  d.desk.DispatchAll();
  ASSERT_FALSE(s.ranIn.empty());
  for (Platform* p : s.ranIn) EXPECT_EQ(p, static_cast<Platform*>(&d.other));
  // The main program ran meanwhile; the editor took its message only after.
  EXPECT_EQ(pings, (std::vector<std::string>{"mine during the hook", "theirs after"}));
  EXPECT_GE(d.desk.Elapsed(), 100u);
  // The press waited for its hook; the release came behind it.
  EXPECT_EQ(theirs.TimesOf(msg::LButtonDown).size(), 1u);
  EXPECT_EQ(theirs.TimesOf(msg::LButtonUp).size(), 1u);
  seen = nullptr;
}

TEST(Hooks, ACaptionBarMakesNonClientMessagesThatTheHooksSee) {
  Desk d;
  HookSeen s;
  seen = &s;
  Recorder rec(d.desk);
  WindowSpec spec;
  spec.className = "NOTEPAD";
  spec.bounds = {100, 100, 500, 400};
  spec.visible = true;
  spec.popup = false;  // a caption and a border
  d.other.Create(spec, &rec);
  ScopedPlatform bind(d.main);
  ASSERT_TRUE(d.main.InstallMouseHook(Watch));
  struct Case {
    Point at;
    SimDesktop::Button button;
    std::uint32_t down, up;
  } cases[] = {
      {{300, 110}, SimDesktop::Button::Left, 0xA1, 0xA2},   {{300, 110}, SimDesktop::Button::Right, 0xA4, 0xA5},
      {{300, 110}, SimDesktop::Button::Middle, 0xA7, 0xA8}, {{300, 300}, SimDesktop::Button::Right, 0x204, 0x205},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.down));
    s.messages.clear();
    rec.log.clear();
    d.desk.AdvanceBy(1000);  // no double click
    d.desk.MoveMouse(c.at);
    d.desk.PressButton(c.button, true);
    d.desk.PressButton(c.button, false);
    d.desk.DispatchAll();
    EXPECT_EQ(s.messages, (std::vector<std::uint32_t>{c.down == 0x204 ? 0x200u : 0xA0u, c.down, c.up}));
    ASSERT_EQ(rec.log.size(), 3u);
    EXPECT_EQ(rec.log[1].msg, c.down);
    if (c.down < 0x200) EXPECT_EQ(rec.log[1].wParam, 2u);  // HTCAPTION
  }
  seen = nullptr;
}

}  // namespace
}  // namespace platform::sim::test
