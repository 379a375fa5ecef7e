// Scheduled events: when a repeating event moves on, which events fire, in
// which order, and what becomes of one-time events and their tools.
#include <gtest/gtest.h>

#include "base/date_serial.h"
#include "schedule/tests/schedule_times.h"
#include "schedule/a_schedule.h"
#include "session/A_prefs.h"
#include "store/XRLIniFile.h"
#include "test_support/sim_fixture.h"
#include "test_support/test_tools.h"
#include "tool/T_tool.h"
#include "triggers/a_trigger.h"

namespace {

using schedule_test::At;
using schedule_test::Show;

using triggers::TTrigger;



// An instant kind that says when it runs.
class TNoteTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TNoteTool"; }
  tool::ToolPtr Clone() const override { return tool::MakeTool<TNoteTool>(); }
  void InitDefaults() override { Instant = true; }
  void Execute() override { test_support::ToolLog().push_back("run " + UCap); }
};

class ScheduleTest : public test_support::SimTest {
 protected:
  TTrigger& Scheduled(int code, double start, const char* name = nullptr, bool instant = true) {
    TTrigger* t = triggers::GetOrCreateTrigger(code);
    t->StartTime = start;
    if (name) {
      tool::ToolPtr tool = instant ? tool::MakeTool<TNoteTool>() : tool::MakeTool<test_support::TLogTool>();
      tool->UCap = name;
      triggers::BindTool(code, std::move(tool));
    }
    return *t;
  }
  void Check(double now) {
    schedule::CheckSchedule(now);
    desktop().DispatchAll();
  }
};

TEST_F(ScheduleTest, MonthlyFromTheThirtyFirstKeepsToTheLastDayOfTheMonth) {
  TTrigger& t = Scheduled(4800, At(2026, 1, 31, 9, 0));
  t.RepeatMonths = 1;
  ASSERT_TRUE(schedule::AdvanceSchedule(t, At(2026, 1, 31, 9, 0)));
  EXPECT_EQ(Show(t.StartTime), "2026-02-28 09:00:00");
  ASSERT_TRUE(schedule::AdvanceSchedule(t, t.StartTime));
  EXPECT_EQ(Show(t.StartTime), "2026-03-31 09:00:00");
}

TEST_F(ScheduleTest, PostponedWeekdaysMoveTheNextTimeOn) {
  // Friday 2026-12-11 08:00, every day, not on Saturday (bit 6) or Sunday (bit 0).
  TTrigger& t = Scheduled(4800, At(2026, 12, 11, 8, 0));
  t.RepeatDays = 1;
  t.DayMask = 0x41;
  ASSERT_TRUE(schedule::AdvanceSchedule(t, At(2026, 12, 11, 8, 0)));
  EXPECT_EQ(Show(t.StartTime), "2026-12-14 08:00:00");  // Monday
  // Every day postponed is no day postponed: there is nowhere to move to.
  t.DayMask = 0x7F;
  ASSERT_TRUE(schedule::AdvanceSchedule(t, t.StartTime));
  EXPECT_EQ(Show(t.StartTime), "2026-12-15 08:00:00");
}

TEST_F(ScheduleTest, AMissedRepeatingEventMovesPastNowOnItsOwnBeat) {
  // Every 15 minutes since a year ago at 07:05: the next time is the first
  // beat after now, with no round of it fired in between.
  TTrigger& t = Scheduled(4800, At(2025, 12, 11, 7, 5));
  t.RepeatMinutes = 15;
  double now = At(2026, 12, 11, 12, 0) + 30.0 / 86400;
  ASSERT_TRUE(schedule::AdvanceSchedule(t, now));
  EXPECT_EQ(Show(t.StartTime), "2026-12-11 12:05:00");
  // With months in the round there is no fixed beat: it steps round by round.
  t.StartTime = At(1990, 5, 31, 6, 0);
  t.RepeatMinutes = 0;
  t.RepeatMonths = 1;
  ASSERT_TRUE(schedule::AdvanceSchedule(t, now));
  EXPECT_EQ(Show(t.StartTime), "2026-12-31 06:00:00");
}

TEST_F(ScheduleTest, RepeatCountsAreClampedWhenAProfileLoads) {
  // "_RN=-5" once made a repeat that never moved: the check looped forever.
  std::string profile =
      "[Trigger Count]\nTriggerCount=2\n[Triggers]\n"
      "0_ID=4800\n0_ST=46367.5\n0_RY=7\n0_RM=-1\n0_RD=29\n0_RH=24\n0_RN=-5\n"
      "1_ID=4801\n1_ST=46367.5\n1_RY=0\n1_RM=0\n1_RD=0\n1_RH=0\n1_RN=65435\n";
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", profile);
  triggers::LoadTriggers(ini);
  TTrigger* a = triggers::TriggerAt(4800);
  TTrigger* b = triggers::TriggerAt(4801);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->RepeatYears, 5);
  EXPECT_EQ(a->RepeatMonths, 0);
  EXPECT_EQ(a->RepeatDays, 28);
  EXPECT_EQ(a->RepeatHours, 23);
  EXPECT_EQ(a->RepeatMinutes, 0);  // -5
  EXPECT_EQ(b->RepeatMinutes, 55);  // 65435 is above the range, not a small negative
  TTrigger one(4802);
  one.RepeatMinutes = 65436;  // -100
  EXPECT_FALSE(schedule::AdvanceSchedule(one, 46368));
  EXPECT_EQ(one.RepeatMinutes, 0);
}

TEST_F(ScheduleTest, DueEventsFireHighestCodeFirstAndOneTimeEventsGo) {
  StartProgram();
  double now = At(2026, 12, 11, 12, 0);
  Scheduled(4800, now - 1.0 / 86400, "A");
  Scheduled(4950, now, "B");
  Scheduled(4999, now + 1.0 / 86400, "later");
  TTrigger& daily = Scheduled(4900, now - 0.5, "daily");
  daily.RepeatDays = 1;
  Scheduled(4850, now - 0.1);  // no tool: simply deleted

  Check(now);
  EXPECT_EQ(test_support::ToolLog(), (std::vector<std::string>{"run B", "run daily", "run A"}));
  EXPECT_FALSE(triggers::TriggerAt(4800));
  EXPECT_FALSE(triggers::TriggerAt(4950));
  EXPECT_FALSE(triggers::TriggerAt(4850));
  ASSERT_TRUE(triggers::TriggerAt(4900));
  EXPECT_TRUE(triggers::IsBound(4900));
  EXPECT_EQ(Show(triggers::TriggerAt(4900)->StartTime), "2026-12-12 00:00:00");
  ASSERT_TRUE(triggers::TriggerAt(4999));
  EXPECT_TRUE(triggers::State().ProfileModified);
}

TEST_F(ScheduleTest, AOneTimeEventsToolIsFreedAfterUse) {
  StartProgram();
  double now = At(2026, 12, 11, 12, 0);
  Scheduled(4800, now, "screen", /*instant=*/false);
  tool::ToolId id = triggers::TriggerAt(4800)->Tool->Id();
  Check(now);
  desktop().AdvanceBy(100);
  ASSERT_EQ(tool::ActiveTool(), tool::FindTool(id));
  ASSERT_TRUE(tool::ActiveTool());
  tool::ActiveTool()->Deactivate();
  desktop().DispatchAll();
  EXPECT_FALSE(tool::FindTool(id));
}

TEST_F(ScheduleTest, NothingFiresWhileTheDialogIsOpenOrAToolIsActive) {
  StartProgram();
  double now = At(2026, 12, 11, 12, 0);
  Scheduled(4800, now, "A");
  schedule::State().EditingSchedule = true;
  Check(now);
  EXPECT_TRUE(test_support::ToolLog().empty());
  schedule::State().EditingSchedule = false;

  tool::ToolPtr screen = tool::MakeTool<test_support::TLogTool>();
  screen->Activate();
  desktop().AdvanceBy(100);
  ASSERT_EQ(tool::ActiveTool(), screen.get());
  test_support::ToolLog().clear();
  Check(now + 1);
  EXPECT_TRUE(test_support::ToolLog().empty());
  EXPECT_TRUE(triggers::TriggerAt(4800));
  screen->Deactivate();
  Check(now + 1);
  EXPECT_EQ(test_support::ToolLog(), (std::vector<std::string>{"stop ", "run A"}));
}

TEST_F(ScheduleTest, TheProgramChecksTheScheduleEverySecondWhileItIsEnabled) {
  StartProgram();
  double start = desktop().LocalNow();
  Scheduled(4800, start + 2.5 / 86400, "on time");
  desktop().AdvanceBy(2000);
  EXPECT_TRUE(test_support::ToolLog().empty());
  desktop().AdvanceBy(1000);
  EXPECT_EQ(test_support::ToolLog(), (std::vector<std::string>{"run on time"}));

  session::Prefs().ScheduledEnabled = false;
  Scheduled(4801, desktop().LocalNow(), "disabled");
  desktop().AdvanceBy(3000);
  EXPECT_EQ(test_support::ToolLog().size(), 1u);
  EXPECT_TRUE(triggers::TriggerAt(4801));
}

TEST_F(ScheduleTest, AYearOfWorkdayMorningsFiresOnEveryWorkday) {
  // 2027 begins on a Friday: 52 weeks and one Friday, 261 workdays.
  StartProgram();
  TTrigger& t = Scheduled(4800, At(2027, 1, 1, 8, 0), "morning");
  t.RepeatDays = 1;
  t.DayMask = 0x41;
  const double end = At(2028, 1, 1);
  int fired = 0;
  while (triggers::TriggerAt(4800)->StartTime < end) {
    double due = triggers::TriggerAt(4800)->StartTime;
    int weekday = base::DayOfWeek(due);
    ASSERT_TRUE(weekday >= 1 && weekday <= 5) << Show(due);
    ASSERT_EQ(base::DecodeTime(due), (base::TimeOfDay{8, 0, 0, 0})) << Show(due);
    Check(due - 1.0 / 86400);  // a second early: not yet
    Check(due + 0.4 / 86400);
    ++fired;
    ASSERT_EQ(test_support::ToolLog().size(), static_cast<std::size_t>(fired));
  }
  EXPECT_EQ(fired, 261);
}

TEST_F(ScheduleTest, TheFirstFreeCodeIsTheLowestWithoutATrigger) {
  EXPECT_EQ(schedule::FirstFreeScheduleCode(), 4800);
  triggers::GetOrCreateTrigger(4800);
  triggers::GetOrCreateTrigger(4802);
  EXPECT_EQ(schedule::FirstFreeScheduleCode(), 4801);
  for (int c = 4800; c <= 4999; ++c) triggers::GetOrCreateTrigger(c);
  EXPECT_EQ(schedule::FirstFreeScheduleCode(), 0);
}

}  // namespace
