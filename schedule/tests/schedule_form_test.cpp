// The schedule dialog: what it shows, how its buttons move the alarm and the
// repeat counts, and what it stores.
#include <gtest/gtest.h>

#include "base/date_serial.h"
#include "schedule/tests/schedule_times.h"
#include "platform/sim/sim_forms.h"
#include "schedule/a_schedule.h"
#include "schedule/f_schedule.h"
#include "test_support/sim_fixture.h"
#include "triggers/a_trigger.h"

namespace {

using schedule_test::At;
using schedule_test::Show;

using schedule::RepeatCounts;



class ScheduleFormTest : public test_support::SimTest {
 protected:
  void Answer(const char* target, const char* action) { desktop().QueueAnswer({target, action, ""}); }
  triggers::TTrigger& Event(double start) {
    triggers::TTrigger* t = triggers::GetOrCreateTrigger(4800);
    t->StartTime = start;
    triggers::State().ProfileModified = false;
    return *t;
  }
};

TEST_F(ScheduleFormTest, RepeatTextNamesEachNonzeroCountInOrder) {
  EXPECT_EQ(schedule::RepeatText({}), "No Repeat Set");
  EXPECT_EQ(schedule::RepeatText({{1, 0, 0, 2, 0}}), "Repeat every  1 Year 2 Hour");
  EXPECT_EQ(schedule::RepeatText({{0, 11, 28, 0, 55}}), "Repeat every  11 Month 28 Day 55 Min");
  // Shown within the ranges: 9 years is 5, -1 minutes is none.
  EXPECT_EQ(schedule::RepeatText({{9, 0, 0, 0, -1}}), "Repeat every  5 Year");
}

TEST_F(ScheduleFormTest, NormaliseAlarmRoundsUpToFiveMinutesAndSkipsPostponedDays) {
  const double early = At(2026, 1, 1);
  struct Case {
    double alarm;
    int direction;
    int mask;
    const char* expected;
  } cases[] = {
      {At(2026, 12, 11, 11, 2), +1, 0, "2026-12-11 11:05:00"},
      {At(2026, 12, 11, 11, 5), +1, 0, "2026-12-11 11:05:00"},
      // Minutes 56..59 carry into the next hour instead of falling back to :55.
      {At(2026, 12, 11, 10, 58), +1, 0, "2026-12-11 11:00:00"},
      {At(2026, 12, 11, 23, 57, 12), +1, 0, "2026-12-12 00:00:00"},
      {At(2026, 12, 11, 10, 55, 30), +1, 0, "2026-12-11 11:00:00"},
      // Friday with Saturday and Sunday postponed: on to Monday, or back to Friday.
      {At(2026, 12, 12, 9, 0), +1, 0x41, "2026-12-14 09:00:00"},
      {At(2026, 12, 13, 9, 0), -1, 0x41, "2026-12-11 09:00:00"},
      {At(2026, 12, 12, 9, 0), +1, 0x7F, "2026-12-12 09:00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Show(schedule::NormaliseAlarm(c.alarm, early, c.direction, static_cast<std::uint8_t>(c.mask))),
              c.expected)
        << Show(c.alarm);
  // An alarm in the past starts from now.
  EXPECT_EQ(Show(schedule::NormaliseAlarm(early, At(2026, 12, 11, 7, 47, 17), +1, 0)), "2026-12-11 07:50:00");
}

TEST_F(ScheduleFormTest, StepsAreStoredOnOk) {
  // The simulated clock starts at Friday 2026-12-11 12:00.
  triggers::TTrigger& t = Event(At(2026, 12, 18, 10, 57));
  for (const char* click : {"btnAlarmMinUp", "btnAlarmDayUp", "btnAlarmMonthUp", "btnAlarmHourDown",
                            "btnRepeatDayUp", "btnRepeatDayUp", "btnRepeatMinUp", "cbSat", "cbSun", "btnOK"})
    Answer("ScheduleForm", click);
  schedule::EditSchedule(t);
  // 10:57 rounds up to 11:00 when shown; +5 min 11:05; +1 day Saturday the
  // 19th (nothing postponed yet); +1 month 2027-01-19; -1 hour 10:05; the
  // weekend boxes then leave that Tuesday where it is.
  EXPECT_EQ(Show(t.StartTime), "2027-01-19 10:05:00");
  EXPECT_EQ(t.RepeatDays, 2);
  EXPECT_EQ(t.RepeatMinutes, 5);
  EXPECT_EQ(t.DayMask, 0x41);
  EXPECT_TRUE(triggers::State().ProfileModified);
  EXPECT_FALSE(schedule::State().EditingSchedule);
  EXPECT_EQ(desktop().QueuedAnswers(), 0u);
}

TEST_F(ScheduleFormTest, CheckingTheAlarmsWeekdayMovesTheAlarmOn) {
  triggers::TTrigger& t = Event(At(2026, 12, 19, 9, 0));  // a Saturday
  Answer("ScheduleForm", "cbSat");
  Answer("ScheduleForm", "btnAlarmDayDown");  // back to Friday
  Answer("ScheduleForm", "btnAlarmDayUp");    // Saturday again: on to Sunday
  Answer("ScheduleForm", "btnOK");
  schedule::EditSchedule(t);
  EXPECT_EQ(Show(t.StartTime), "2026-12-20 09:00:00");
}

TEST_F(ScheduleFormTest, CancelStoresNothing) {
  triggers::TTrigger& t = Event(At(2026, 12, 18, 11, 0));
  t.DayMask = 0x02;
  Answer("ScheduleForm", "btnRepeatYearUp");
  Answer("ScheduleForm", "cancel");
  schedule::EditSchedule(t);
  EXPECT_EQ(Show(t.StartTime), "2026-12-18 11:00:00");
  EXPECT_EQ(t.RepeatYears, 0);
  EXPECT_EQ(t.DayMask, 0x02);
  EXPECT_FALSE(triggers::State().ProfileModified);
}

TEST_F(ScheduleFormTest, TheMinuteCountMovesInFivesWithinItsRange) {
  triggers::TTrigger& t = Event(At(2026, 12, 18, 11, 0));
  t.RepeatMinutes = 52;
  t.RepeatHours = 0;
  Answer("ScheduleForm", "btnRepeatMinUp");    // 57 -> 60 -> 55
  Answer("ScheduleForm", "btnRepeatMinDown");  // 50
  Answer("ScheduleForm", "btnRepeatMinDown");  // 45
  Answer("ScheduleForm", "btnRepeatHourDown");  // stays 0
  Answer("ScheduleForm", "btnOK");
  schedule::EditSchedule(t);
  EXPECT_EQ(t.RepeatMinutes, 45);
  EXPECT_EQ(t.RepeatHours, 0);

  t.RepeatMinutes = 3;
  Answer("ScheduleForm", "btnRepeatMinDown");  // -2 -> -5 -> 0
  Answer("ScheduleForm", "btnOK");
  schedule::EditSchedule(t);
  EXPECT_EQ(t.RepeatMinutes, 0);
}

TEST_F(ScheduleFormTest, TheSeventhDayCannotBeChecked) {
  triggers::TTrigger& t = Event(At(2026, 12, 18, 11, 0));
  t.DayMask = 0x3F;  // Sunday to Friday
  Answer("ScheduleForm", "cbSat");
  Answer("MsgForm", "ok");
  Answer("ScheduleForm", "btnOK");
  schedule::EditSchedule(t);
  EXPECT_EQ(t.DayMask, 0x3F);
  EXPECT_TRUE(trace().Contains("TMsgForm modal run"));
}

TEST_F(ScheduleFormTest, AllSevenDaysFromAProfileKeepTheDialogOpenUntilOneIsCleared) {
  triggers::TTrigger& t = Event(At(2026, 12, 18, 11, 0));
  t.DayMask = 0xFF;
  Answer("ScheduleForm", "btnOK");
  Answer("MsgForm", "ok");
  Answer("ScheduleForm", "cbWed");
  Answer("ScheduleForm", "btnOK");
  schedule::EditSchedule(t);
  EXPECT_EQ(t.DayMask, 0x77);
  EXPECT_EQ(desktop().QueuedAnswers(), 0u);
}

TEST_F(ScheduleFormTest, ShowsTheAlarmAndRepeatInTheUsersWords) {
  schedule::TScheduleForm dialog(At(2026, 12, 18, 14, 3), {{0, 0, 0, 2, 0}}, 0);
  Answer("ScheduleForm", "ok");
  dialog.ShowModal();
  platform::sim::SimForm* f = desktop().Form(dialog.Form().Handle());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->spec.Control("AlarmEdit")->caption, "12/18/2026 2:05:00 PM");
  EXPECT_EQ(f->spec.Control("RepeatEdit")->caption, "Repeat every  2 Hour");
}

}  // namespace
