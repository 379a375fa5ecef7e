// What happens around hook calls that do not run one after the other: a
// release hooked in another program while the recogniser still polls its press,
// a press hooked only after its release, and the watch timer's tick meeting a
// hook call in the zone that fired. The environment here
// is a plain one over a block in memory, so the test decides exactly what runs
// in between (or really runs both at once, on two threads).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "kinhook/d_trig_logic.h"

namespace kinhook::test {
namespace {

using shared::Point32;

constexpr int32_t ControlWindow = 1;
constexpr uint32_t MainProcess = 7;

struct FakeDesk {
  alignas(8) shared::MouseHookSharedData block{};  // aligned as a mapped view is
  std::atomic<uint32_t> now{1000000};
  bool right = false, left = false;
  Point32 cursor{500, 400};
  std::atomic<int> reports{0};
  std::vector<std::pair<uint32_t, int32_t>> posted;
  // Runs while the recogniser sleeps between two polls, at the time given.
  std::vector<std::pair<uint32_t, std::function<void()>>> meanwhile;
  bool recordPosts = true;
};
FakeDesk* desk;

void SleepAndRunWhatIsDue(uint32_t ms) {
  uint32_t until = desk->now + ms;
  for (auto& [at, action] : desk->meanwhile)
    if (action && at <= until) {
      desk->now = at;
      auto run = std::move(action);
      action = nullptr;
      run();
    }
  desk->now = until;
}

constexpr Environment env{
    [] { return desk->now.load(); },
    [](uint32_t vk) { return (vk == shared::VkRButton && desk->right) || (vk == shared::VkLButton && desk->left); },
    [](uint32_t) { return false; },
    [] { return false; },
    [](bool) {},
    [] { return desk->cursor; },
    [](Point32) {},
    SleepAndRunWhatIsDue,
    [](int32_t window) { return window == ControlWindow ? MainProcess : 0u; },
    [](int32_t, uint32_t command, int32_t lParam) {
      ++desk->reports;
      if (desk->recordPosts) desk->posted.emplace_back(command, lParam);
    },
    [](Point32) { return false; },
    [](Point32, Point32) {},
    [] { return BlockView{&desk->block, 0}; },
    [](BlockView) {},
    nullptr,
};

class HookRaces : public ::testing::Test {
 protected:
  HookRaces() {
    desk = &fake;
    shared::MouseHookSharedData& d = fake.block;
    d.ControlWindow = ControlWindow;
    d.MainProcessId = MainProcess;
    d.PrimaryUp = 1;
    d.MouseClicksEnabled = d.RGesturesEnabled = d.HotspotsEnabled = 1;
    d.SwipeFollowMode = 1;
    d.SwipeMinDistance = 50;
    d.VirtualScreenRect = {0, 0, 1024, 768};
    d.HotspotCornerSize = 5;
    d.SideInsetX = 256;
    d.SideInsetY = 192;
  }
  ~HookRaces() override { desk = nullptr; }
  FakeDesk fake;
};

// The swipe ends over another program's window: the release is hooked there
// while the recogniser of the press still polls. Decided at the press, it is
// swallowed there; the flag is then spent, so the next click is whole.
TEST_F(HookRaces, AReleaseHookedElsewhereWhileThePressIsPolledIsSwallowed) {
  for (int c = shared::EvSwipeUp; c <= shared::EvSwipeUpLeft; ++c) fake.block.EventBound[c] = 1;
  Verdict releasedElsewhere = Deliver;
  fake.meanwhile = {{fake.now + 30, [] { desk->cursor = {500, 250}; }},
                    {fake.now + 60, [&] {
                       desk->right = false;
                       releasedElsewhere = MouseStep(env, 0, wm::RButtonUp, {500, 250});
                     }}};
  fake.right = true;
  EXPECT_EQ(MouseStep(env, 0, wm::RButtonDown, {500, 400}), Swallow);
  EXPECT_EQ(fake.posted, (std::vector<std::pair<uint32_t, int32_t>>{{shared::CmdMouseEvent, shared::EvSwipeUp}}));
  EXPECT_EQ(releasedElsewhere, Swallow);
  EXPECT_EQ(fake.block.SwallowRightUp, 0);
  fake.now += 1000;  // past the quiet time
  EXPECT_EQ(MouseStep(env, 0, wm::RButtonUp, {500, 250}), PassOn);  // a later release is its own
}

// Undecided, the press passes, and so does its release, which waits behind the
// busy input thread and comes after the recogniser has let go of it.
TEST_F(HookRaces, AReleaseOfAPressThatPassesIsNotSwallowed) {
  fake.block.EventBound[shared::EvDoubleClickRight] = 1;
  fake.meanwhile = {{fake.now + 40, [] { desk->right = false; }}};
  fake.right = true;
  EXPECT_EQ(MouseStep(env, 0, wm::RButtonDown, {500, 400}), PassOn);
  EXPECT_EQ(MouseStep(env, 0, wm::RButtonUp, {500, 400}), PassOn);
  EXPECT_TRUE(fake.posted.empty());
}

// The hook is called late, behind a busy input thread: the right button is
// already up when the recogniser first polls. The press that called it still
// counts as the first, so a quick right click and a left click are "click
// right, click left".
TEST_F(HookRaces, APressReleasedBeforeTheFirstPollStillCounts) {
  fake.block.EventBound[shared::EvClickRightClickLeft] = 1;
  fake.meanwhile = {{fake.now + 40, [] { desk->left = true; }}, {fake.now + 70, [] { desk->left = false; }}};
  fake.right = false;
  EXPECT_EQ(MouseStep(env, 0, wm::RButtonDown, {500, 400}), Swallow);
  EXPECT_EQ(fake.posted,
            (std::vector<std::pair<uint32_t, int32_t>>{{shared::CmdMouseEvent, shared::EvClickRightClickLeft}}));
}

// The watch timer fires the zone while hook calls in the same zone keep coming
// (a mouse at rest sends moves to the same place). Both run at once here, many
// times over; the zone fires once, as the pointer never leaves it.
TEST_F(HookRaces, AHotspotFiresOnceWhileHookCallsMeetTheTimer) {
  fake.block.EventBound[shared::EvHotspotTopLeft] = 1;
  fake.block.HotspotHoldTime = 0;
  fake.recordPosts = false;  // two threads post: only the count is kept
  std::atomic<bool> timerDone{false};
  constexpr int Rounds = 200000;
  // The hook keeps coming for as long as the timer ticks.
  std::thread hook([&] {
    while (!timerDone) MouseStep(env, 0, wm::MouseMove, {2, 2});
  });
  std::thread timer([&] {
    while (__atomic_load_n(&desk->block.PendingHotspot, __ATOMIC_ACQUIRE) == 0) {
    }
    for (int i = 0; i < Rounds; ++i) {
      ++desk->now;
      WatchTimerStep(env);
    }
    timerDone = true;
  });
  hook.join();
  timer.join();
  EXPECT_EQ(fake.reports.load(), 1);
}

}  // namespace
}  // namespace kinhook::test
