// The virtual clock, the timeline that drives it and the message loop that
// runs against it: time moves only when told, actions run in due order and
// at their own time, also inside a wait that processes messages.
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

using Ran = std::vector<std::pair<std::string, std::uint64_t>>;

TEST(VirtualClock, StandsStillUntilSomethingAdvancesIt) {
  DesktopOptions o;
  o.startTick = 5000;
  o.startDate = 46000.25;
  Desk d(o);
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  Actions timeline;
  bool actionRan = false;
  timeline.At(1, [&] { actionRan = true; });
  d.desk.SetTimeline(&timeline);
  ASSERT_TRUE(d.main.SetTimer(w, 1, 10));

  // Messages come and go in no time; neither the timer nor the action is due.
  d.other.Post(w, {Ping, 1, 0});
  d.other.Send(w, {Ping, 2, 0});
  d.main.ProcessMessages();
  d.desk.DispatchAll();
  EXPECT_EQ(rec.log, (std::vector<Received>{{0, Ping, 2}, {0, Ping, 1}}));
  EXPECT_FALSE(actionRan);
  EXPECT_EQ(d.main.TickCount(), 5000u);
  EXPECT_EQ(d.other.TickCount(), 5000u);
  EXPECT_DOUBLE_EQ(d.main.LocalNow(), 46000.25);

  // Every way of letting time pass moves the one clock all processes read.
  // A sleep and a wait end on a clock interrupt, so at least their time and
  // less than one interrupt (15.625 ms) more.
  struct Step {
    const char* how;
    std::function<void()> advance;
    std::uint64_t atLeast;
    bool onAnInterrupt;
  } steps[] = {
      {"Sleep", [&] { d.main.Sleep(40); }, 40, true},
      {"WaitProcessingMessages", [&] { d.other.WaitProcessingMessages(60); }, 60, true},
      {"AdvanceBy", [&] { d.desk.AdvanceBy(250); }, 250, false},
      {"AdvanceTo", [&] { d.desk.AdvanceTo(1000); }, 0, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.how);
    const std::uint64_t before = d.desk.Elapsed();
    s.advance();
    const std::uint64_t took = d.desk.Elapsed() - before;
    EXPECT_GE(took, s.atLeast);
    if (s.onAnInterrupt) EXPECT_LT(took, s.atLeast + 16);
    else if (s.atLeast) EXPECT_EQ(took, s.atLeast);
    EXPECT_EQ(d.main.TickCount(), d.other.TickCount());
    // The tick count lags the moment by less than one interrupt.
    EXPECT_LE(d.main.TickCount(), 5000u + d.desk.Elapsed());
    EXPECT_GT(d.main.TickCount() + 16, 5000u + d.desk.Elapsed());
    EXPECT_DOUBLE_EQ(d.other.LocalNow(), 46000.25 + static_cast<double>(d.desk.Elapsed()) / 86400000.0);
  }
  EXPECT_EQ(d.desk.Elapsed(), 1000u);
  EXPECT_TRUE(actionRan);
}

// Windows' clock interrupt comes every 15.625 ms: GetTickCount moves in steps
// of 15 or 16 ms, 64 of them a second, and a window timer is looked at only
// then, so a 10 ms timer comes every step and a 100 ms one every seventh
// (109.375 ms).
TEST(VirtualClock, TheTickCountAndWindowTimersMoveInStepsOfAboutSixteenMilliseconds) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  d.main.SetTimer(w, 1, 10);
  d.main.SetTimer(w, 2, 100);
  std::vector<Tick> ticks{d.main.TickCount()};
  for (int ms = 1; ms <= 1000; ++ms) {
    d.desk.AdvanceBy(1);
    if (d.main.TickCount() != ticks.back()) ticks.push_back(d.main.TickCount());
  }
  EXPECT_EQ(ticks.size(), 65u);  // the start and 64 steps
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    Tick step = ticks[i] - ticks[i - 1];
    EXPECT_TRUE(step == 15 || step == 16) << "step " << i << " is " << step << " ms";
  }
  EXPECT_EQ(ticks.back() - ticks.front(), 1000u);
  EXPECT_EQ(rec.TimesOf(msg::Timer, 1).size(), 64u);
  auto slow = rec.TimesOf(msg::Timer, 2);
  EXPECT_EQ(slow.size(), 9u);  // 1000 / 109.375
  for (std::size_t i = 1; i < slow.size(); ++i) {
    EXPECT_GE(slow[i] - slow[i - 1], 109u);
    EXPECT_LE(slow[i] - slow[i - 1], 110u);
  }
  // A 1 ms clock, where a test asks for one, keeps every millisecond.
  DesktopOptions fine;
  fine.clockStepMicroseconds = 1000;
  Desk f(fine);
  f.desk.AdvanceBy(7);
  EXPECT_EQ(f.main.TickCount(), fine.startTick + 7);
}

TEST(VirtualClock, TickCountWrapsAtThirtyTwoBitsWhileTimersKeepTheirPeriod) {
  DesktopOptions o;
  o.startTick = 0xFFFFFF00u;
  Desk d(o);
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  d.main.SetTimer(w, 1, 0x140);
  d.desk.AdvanceBy(0x1A0);
  EXPECT_LT(d.main.TickCount(), 0x100u);  // wrapped
  EXPECT_GT(base::TickDiff(d.main.TickCount(), o.startTick), 0x1A0 - 16);
  EXPECT_LE(base::TickDiff(d.main.TickCount(), o.startTick), 0x1A0);
  // The timer fell due across the wrap, once, within an interrupt of its time.
  auto at = rec.TimesOf(msg::Timer);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_GE(at[0], 0x140u);
  EXPECT_LT(at[0], 0x140u + 16);
}

// A thread that sleeps handles none of its own messages until it wakes;
// other programs' threads run meanwhile.
TEST(VirtualClock, SleepLeavesTheSleepingProcessMessagesWaiting) {
  Desk d;
  Recorder mine(d.desk), theirs(d.desk);
  WindowHandle wMine = d.Open(d.main, {0, 0, 100, 100}, &mine);
  WindowHandle wTheirs = d.Open(d.other, {0, 0, 100, 100}, &theirs);
  bool sleeping = false;
  std::vector<std::string> seen;
  mine.react = [&](const Message& m) {
    if (m.msg == Work) {
      d.main.Post(wMine, {Ping, 0, 0});
      d.main.Post(wTheirs, {Ping, 0, 0});
      sleeping = true;
      d.main.Sleep(50);
      sleeping = false;
    } else if (m.msg == Ping) {
      seen.push_back(sleeping ? "mine while asleep" : "mine after waking");
    }
  };
  theirs.react = [&](const Message&) { seen.push_back(sleeping ? "theirs while asleep" : "theirs after waking"); };
  d.main.Post(wMine, {Work, 0, 0});
  d.main.ProcessMessages();
  EXPECT_EQ(seen, (std::vector<std::string>{"theirs while asleep", "mine after waking"}));
  EXPECT_GE(d.desk.Elapsed(), 50u);
  EXPECT_LT(d.desk.Elapsed(), 50u + 16);
}

TEST(Timeline, ActionsRunInDueOrderEachAtItsOwnTime) {
  Desk d;
  Actions timeline;
  Ran ran;
  auto note = [&](std::string name) { return [&, name] { ran.push_back({name, d.desk.Elapsed()}); }; };
  timeline.At(10, note("a"));
  timeline.At(10, note("b"));
  timeline.At(25, note("c"));
  timeline.At(40, note("d"));
  d.desk.SetTimeline(&timeline);

  d.desk.AdvanceTo(30);
  EXPECT_EQ(ran, (Ran{{"a", 10}, {"b", 10}, {"c", 25}}));
  EXPECT_EQ(d.desk.Elapsed(), 30u);
  d.desk.AdvanceTo(40);  // due exactly at the target: it runs
  EXPECT_EQ(ran.back(), (std::pair<std::string, std::uint64_t>{"d", 40}));
  EXPECT_FALSE(d.desk.StepTimeline());
  EXPECT_EQ(d.desk.Elapsed(), 40u);
}

// StepTimeline goes exactly to the next action; timers due before it fire
// first, and at a tie the action goes first, so a script's trace is the same
// on every run.
TEST(Timeline, StepRunsUpToTheNextActionWithEarlierTimersFirst) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  Actions timeline;
  // A 20 ms timer comes on the second and the fourth clock interrupt (31.25
  // and 62.5 ms); the second action lies on that fourth one.
  timeline.At(50, [&] { d.other.Post(w, {Ping, 50, 0}); });
  timeline.At(62, [&] { d.other.Post(w, {Ping, 62, 0}); });
  d.desk.SetTimeline(&timeline);
  d.main.SetTimer(w, 7, 20);

  ASSERT_TRUE(d.desk.StepTimeline());
  EXPECT_EQ(d.desk.Elapsed(), 50u);
  EXPECT_EQ(rec.log, (std::vector<Received>{{31, msg::Timer, 7}, {50, Ping, 50}}));
  rec.log.clear();
  ASSERT_TRUE(d.desk.StepTimeline());
  EXPECT_EQ(rec.log, (std::vector<Received>{{62, Ping, 62}, {62, msg::Timer, 7}}));
  EXPECT_FALSE(d.desk.StepTimeline());
  EXPECT_EQ(d.desk.Elapsed(), 62u);
}

TEST(Timeline, AnActionDueInThePastRunsAtOnceWithoutTurningTheClockBack) {
  Desk d;
  Actions timeline;
  Ran ran;
  timeline.At(100, [&] { ran.push_back({"first", d.desk.Elapsed()}); });
  timeline.At(40, [&] { ran.push_back({"overdue", d.desk.Elapsed()}); });
  timeline.At(150, [&] { ran.push_back({"later", d.desk.Elapsed()}); });
  d.desk.SetTimeline(&timeline);
  d.desk.AdvanceTo(100);
  EXPECT_EQ(ran, (Ran{{"first", 100}, {"overdue", 100}}));
  EXPECT_EQ(d.desk.Elapsed(), 100u);
  // The tick count stands at the clock's last step: the sixth, at 93.75 ms.
  EXPECT_EQ(d.main.TickCount(), d.desk.options().startTick + 93);
}

// The control window waits while processing messages (the pause before a
// command, a splash): what falls due meanwhile must happen inside the wait.
TEST(Timeline, ActionsAndTimersDueDuringAWaitProcessingMessagesRunInsideTheWait) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  bool waiting = false;
  std::vector<std::pair<std::uint64_t, bool>> pings, ticks;
  rec.react = [&](const Message& m) {
    if (m.msg == Work) {
      waiting = true;
      d.main.WaitProcessingMessages(100);
      waiting = false;
    }
    if (m.msg == Ping) pings.push_back({d.desk.Elapsed(), waiting});
    if (m.msg == msg::Timer) ticks.push_back({d.desk.Elapsed(), waiting});
  };
  Actions timeline;
  timeline.At(50, [&] { d.other.Post(w, {Ping, 0, 0}); });
  timeline.At(150, [&] { d.other.Post(w, {Ping, 0, 0}); });
  d.desk.SetTimeline(&timeline);
  d.main.SetTimer(w, 1, 45);

  d.main.Post(w, {Work, 0, 0});
  d.main.ProcessMessages();
  EXPECT_GE(d.desk.Elapsed(), 100u);
  EXPECT_LT(d.desk.Elapsed(), 116u);
  EXPECT_EQ(pings, (std::vector<std::pair<std::uint64_t, bool>>{{50, true}}));
  // A 45 ms timer twice in 100 ms, both times inside the wait.
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_TRUE(ticks[0].second && ticks[1].second);
  d.desk.AdvanceTo(150);
  EXPECT_EQ(pings.back(), (std::pair<std::uint64_t, bool>{150, false}));
}

// A wait that processes messages begins with what is already waiting, as the
// Windows backend pumps before it first sleeps.
TEST(Timeline, AWaitHandlesWhatIsAlreadyWaitingBeforeTheClockMoves) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  rec.react = [&](const Message& m) {
    if (m.msg != Work) return;
    d.main.Post(w, {Ping, 0, 0});
    d.main.WaitProcessingMessages(100);
  };
  d.main.Post(w, {Work, 0, 0});
  d.main.ProcessMessages();
  EXPECT_EQ(rec.TimesOf(Ping), (std::vector<std::uint64_t>{0}));
  EXPECT_GE(d.desk.Elapsed(), 100u);
}

// A quit between two actions (here from a timer) ends the loop there: the
// next action is not run and the clock goes no further.
TEST(MessageLoop, ReturnsTheQuitCodeAndLeavesLaterActionsUnrun) {
  Desk d;
  Recorder rec(d.desk);
  WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
  rec.react = [&](const Message& m) {
    if (m.msg == msg::Timer) d.main.PostQuit(7);
  };
  Actions timeline;
  bool lateRan = false;
  timeline.At(10, [&] {
    d.other.Post(w, {Ping, 0, 0});
    d.main.SetTimer(w, 1, 15);
  });
  timeline.At(40, [&] { lateRan = true; });
  d.desk.SetTimeline(&timeline);
  EXPECT_EQ(d.main.RunMessageLoop(), 7);
  ASSERT_EQ(rec.log.size(), 2u);
  EXPECT_EQ(rec.log[0], (Received{10, Ping, 0}));
  EXPECT_EQ(rec.log[1].msg, msg::Timer);
  EXPECT_FALSE(lateRan);
  EXPECT_EQ(d.desk.Elapsed(), rec.log[1].at);
  EXPECT_LT(d.desk.Elapsed(), 40u);
}

// WM_QUIT is taken from the queue only when no posted message is left, and a
// quit ends a wait that processes messages, staying for the loop that owns it.
TEST(MessageLoop, PostedMessagesComeBeforeTheQuitAndAQuitEndsAWait) {
  for (bool wait : {false, true}) {
    SCOPED_TRACE(wait ? "the handler then waits a minute processing messages" : "the handler returns");
    Desk d;
    Recorder rec(d.desk);
    WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
    rec.react = [&](const Message& m) {
      if (m.msg != Work) return;
      d.main.Post(w, {Ping, 1, 0});
      d.main.PostQuit(5);
      d.main.Post(w, {Ping, 2, 0});
      if (wait) d.main.WaitProcessingMessages(60000);
    };
    d.main.Post(w, {Work, 0, 0});
    EXPECT_EQ(d.main.RunMessageLoop(), 5);
    EXPECT_EQ(rec.TimesOf(Ping).size(), 2u);  // both, the one posted after the quit too
    EXPECT_LT(d.desk.Elapsed(), 60000u);     // the wait did not run its minute
  }
}

// When the script is over, the owner of the run may end the program the
// normal way; it is asked once, and the loop stops if it does not.
TEST(MessageLoop, WhenTheTimelineRunsOutTheOwnerIsAskedOnceToEndTheProgram) {
  struct Case {
    bool ownerQuits;
    int code;
    bool stoppedNote;
  } cases[] = {{true, 3, false}, {false, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ownerQuits ? "the owner quits" : "the owner does nothing");
    Desk d;
    Recorder rec(d.desk);
    WindowHandle w = d.Open(d.main, {0, 0, 100, 100}, &rec);
    rec.react = [&](const Message& m) {
      if (m.msg == msg::Close) d.main.PostQuit(3);
    };
    Actions timeline;
    timeline.At(10, [&] { d.other.Post(w, {Ping, 0, 0}); });
    d.desk.SetTimeline(&timeline);
    int asked = 0;
    d.main.onTimelineEnd = [&] {
      ++asked;
      if (c.ownerQuits) d.desk.Post(-1, w, {msg::Close, 0, 0});
    };
    EXPECT_EQ(d.main.RunMessageLoop(), c.code);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(d.desk.Elapsed(), 10u);
    EXPECT_EQ(d.desk.trace().Contains("message loop stopped: timeline ended"), c.stoppedNote);
  }
}

}  // namespace
}  // namespace platform::sim::test
