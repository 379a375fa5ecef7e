// Timers on the virtual clock: window timers (WM_TIMER) fire in due order,
// once per period, never piling up; killed or ended timers post nothing; and
// the periodic callback timers run in the process that started them.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

using Times = std::vector<std::uint64_t>;

TEST(WindowTimers, FireInTheOrderTheyFallDue) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  ASSERT_TRUE(d.main.SetTimer(w, 1, 100));
  ASSERT_TRUE(d.main.SetTimer(w, 2, 40));
  d.desk.AdvanceBy(300);
  // A 40 ms timer comes every third clock interrupt (46.875 ms), a 100 ms one
  // every seventh (109.375 ms): in 300 ms, 2 2 1 2 2 1 2 2.
  std::vector<std::uint64_t> ids;
  for (const auto& r : rec.log) ids.push_back(r.wParam);
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{2, 2, 1, 2, 2, 1, 2, 2}));
  for (std::size_t i = 1; i < rec.log.size(); ++i) EXPECT_LT(rec.log[i - 1].at, rec.log[i].at);
}

// Windows raises a shorter interval to 10 ms, and looks at timers on its
// clock's interrupts only: no timer comes more often than 64 times a second.
TEST(WindowTimers, NoTimerComesMoreOftenThanTheClockTicks) {
  struct Case {
    std::uint32_t asked;
    std::size_t perSecond;
  } cases[] = {{0, 64}, {1, 64}, {10, 64}, {15, 64}, {20, 32}, {31, 32}, {250, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE("asked for " + std::to_string(c.asked) + " ms");
    Desk d;
    Recorder rec(d.desk);
    WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
    d.main.SetTimer(w, 1, c.asked);
    d.desk.AdvanceBy(1000);
    EXPECT_EQ(rec.TimesOf(msg::Timer).size(), c.perSecond);
  }
}

TEST(WindowTimers, SettingARunningTimerAgainRestartsItsPeriod) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  d.main.SetTimer(w, 1, 100);
  d.desk.AdvanceBy(60);
  EXPECT_TRUE(d.main.SetTimer(w, 1, 100));  // the same timer, not a second one
  d.desk.AdvanceTo(130);  // the first period would have ended at about 110
  EXPECT_TRUE(rec.TimesOf(msg::Timer, 1).empty());
  d.desk.AdvanceTo(180);  // the new one ends at about 160
  EXPECT_EQ(rec.TimesOf(msg::Timer, 1).size(), 1u);
  d.main.Destroy(w);
  EXPECT_FALSE(d.main.SetTimer(w, 1, 50));
}

// A thread that takes its messages as they come gets one WM_TIMER per period,
// however far the clock is moved at once: the clock jumping is not the thread
// being busy.
TEST(WindowTimers, ATimerTicksOncePerPeriodHoweverFarTheClockMovesAtOnce) {
  struct Case {
    const char* how;
    std::function<void(Desk&)> advance;
  } cases[] = {
      {"one jump", [](Desk& d) { d.desk.AdvanceBy(1000); }},
      {"ten steps", [](Desk& d) { for (int i = 0; i < 10; ++i) d.desk.AdvanceBy(100); }},
      {"millisecond by millisecond", [](Desk& d) { for (int i = 0; i < 1000; ++i) d.desk.AdvanceBy(1); }},
      {"a wait processing messages", [](Desk& d) { d.main.WaitProcessingMessages(1000); }},
  };
  Times first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Desk d;
    Recorder rec(d.desk);
    WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
    d.main.SetTimer(w, 1, 100);
    c.advance(d);
    Times at = rec.TimesOf(msg::Timer);
    at.erase(std::remove_if(at.begin(), at.end(), [](std::uint64_t t) { return t > 1000; }), at.end());
    // Every seventh interrupt (109.375 ms): nine in a second.
    ASSERT_EQ(at.size(), 9u);
    if (first.empty()) first = at;
    EXPECT_EQ(at, first);
  }
}

// WM_TIMER is a flag, not a queue: a timer that falls due several times while
// its thread is busy yields one message when the thread comes back, none while
// it is away.
TEST(TimerCoalescing, ATimerOverdueWhileItsThreadSleepsPostsOneMessage) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  bool busy = false, slept = false;
  int whileBusy = 0;
  std::uint64_t woke = 0;
  rec.react = [&](const Message& m) {
    if (m.msg != msg::Timer) return;
    if (busy) {
      ++whileBusy;
      return;
    }
    if (!slept) {
      slept = busy = true;
      d.main.Sleep(60);  // three or four periods pass meanwhile
      busy = false;
      woke = d.desk.Elapsed();
    }
  };
  d.main.SetTimer(w, 1, 10);
  d.desk.AdvanceTo(100);
  EXPECT_EQ(whileBusy, 0);
  Times at = rec.TimesOf(msg::Timer);
  ASSERT_GE(at.size(), 2u);
  EXPECT_EQ(at[1], woke);  // the one waiting message, taken at once
  EXPECT_GT(at[2], woke);  // and no second one of the same period
}

// While one timer's handler waits processing messages, its sibling falls due
// again before its first message was taken: still one message of it waits.
TEST(TimerCoalescing, ATimerNeverHasTwoMessagesWaiting) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  bool waited = false;
  rec.react = [&](const Message& m) {
    if (m.msg != msg::Timer || m.wParam != 1 || waited) return;
    waited = true;
    d.main.WaitProcessingMessages(35);
  };
  d.main.SetTimer(w, 1, 10);
  d.main.SetTimer(w, 2, 10);
  d.desk.AdvanceBy(100);
  for (std::uint64_t id : {1u, 2u}) {
    SCOPED_TRACE("timer " + std::to_string(id));
    Times at = rec.TimesOf(msg::Timer, id);
    EXPECT_TRUE(std::adjacent_find(at.begin(), at.end(), std::greater_equal<>()) == at.end())
        << "two messages of one timer at one instant";
    // One per clock interrupt at most: six interrupts in 100 ms.
    EXPECT_GE(at.size(), 4u);
    EXPECT_LE(at.size(), 6u);
  }
}

TEST(TimerCoalescing, AKilledTimerPostsNothingAndLeavesItsNamesakesRunning) {
  Desk d;
  Recorder first(d.desk), second(d.desk);
  WindowHandle w1 = d.Open(d.main, {0, 0, 100, 100}, &first);
  WindowHandle w2 = d.Open(d.other, {0, 0, 100, 100}, &second);
  d.main.SetTimer(w1, 7, 10);
  d.main.SetTimer(w1, 8, 10);
  d.other.SetTimer(w2, 7, 10);  // ids belong to their window
  d.desk.AdvanceBy(20);
  d.main.KillTimer(w1, 7);
  d.desk.AdvanceBy(60);
  EXPECT_EQ(first.TimesOf(msg::Timer, 7).size(), 1u);
  EXPECT_EQ(first.TimesOf(msg::Timer, 8).size(), 5u);  // an interrupt every 15.625 ms, 5 in 80 ms
  EXPECT_EQ(second.TimesOf(msg::Timer, 7), first.TimesOf(msg::Timer, 8));

  // Killed from its own handler: that message was the last.
  second.react = [&](const Message& m) {
    if (m.msg == msg::Timer) d.other.KillTimer(w2, 7);
  };
  d.desk.AdvanceBy(60);
  EXPECT_EQ(second.TimesOf(msg::Timer, 7).size(), 6u);
}

TEST(TimerCoalescing, AProgramThatEndsTakesItsTimersWithIt) {
  Desk d;
  Recorder rec(d.desk);
  int callbacks = 0;
  d.desk.RegisterProgram("ticker.exe", [&](SimProcess& p) {
    WindowSpec spec;
    spec.className = "TTicker";
    WindowHandle w = p.Create(spec, &rec);
    p.SetTimer(w, 1, 10);
    p.Start(10, 1, [](void* count) { ++*static_cast<int*>(count); }, &callbacks);
    p.WaitProcessingMessages(30);
    return 4;
  });
  EXPECT_EQ(d.desk.RunProgram("ticker.exe", {}), 4);
  const std::size_t messages = rec.TimesOf(msg::Timer).size();
  EXPECT_GE(messages, 1u);
  EXPECT_EQ(callbacks, 3);  // the periodic timer keeps its millisecond: 10, 20, 30
  d.desk.AdvanceBy(100);
  EXPECT_EQ(rec.log.size(), messages);
  EXPECT_EQ(callbacks, 3);
}

struct Tally {
  Tally(SimDesktop& d, Platform& runsIn) : desk(&d), expected(&runsIn) {}
  SimDesktop* desk;
  Platform* expected;
  std::vector<std::uint64_t> at;
  int elsewhere = 0;  // calls that ran with another process's platform bound
  PeriodicTimers* stopOnFirstCall = nullptr;
  std::uint32_t victim = 0;
};

void Count(void* context) {
  auto* t = static_cast<Tally*>(context);
  t->at.push_back(t->desk->Elapsed());
  if (&platform::os() != t->expected) ++t->elsewhere;
  if (t->stopOnFirstCall && t->at.size() == 1) t->stopOnFirstCall->Stop(t->victim);
}

TEST(PeriodicTimers, CallbackRunsInItsOwnProcessEveryPeriodUntilStopped) {
  Desk d;
  ScopedPlatform bind(d.main);  // the test runs as the main program
  Tally tally(d.desk, d.other);
  std::uint32_t id = d.other.Start(20, 1, Count, &tally);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(d.other.Start(0, 1, Count, &tally), 0u);
  EXPECT_EQ(d.other.Start(20, 1, nullptr, &tally), 0u);
  d.desk.AdvanceBy(100);
  d.other.Stop(id);
  d.desk.AdvanceBy(100);
  EXPECT_EQ(tally.at, (Times{20, 40, 60, 80, 100}));
  EXPECT_EQ(tally.elsewhere, 0);
  EXPECT_EQ(&platform::os(), static_cast<Platform*>(&d.main));
}

TEST(PeriodicTimers, ACallbackStoppedByAnotherDueAtTheSameInstantDoesNotRun) {
  Desk d;
  Tally stopper(d.desk, d.main), victim(d.desk, d.main);
  stopper.stopOnFirstCall = &d.main;
  d.main.Start(50, 1, Count, &stopper);
  stopper.victim = d.main.Start(50, 1, Count, &victim);
  d.desk.AdvanceBy(200);
  EXPECT_EQ(stopper.at, (Times{50, 100, 150, 200}));
  EXPECT_TRUE(victim.at.empty());
}

}  // namespace
}  // namespace platform::sim::test
