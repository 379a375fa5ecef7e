// Calendar arithmetic of scheduled times, against dates whose day numbers and
// weekdays are known independently (2000-01-01 is day 36526, a Saturday).
#include <gtest/gtest.h>

#include "base/date_serial.h"
#include "schedule/tests/schedule_times.h"
#include "schedule/date_steps.h"

namespace {

using schedule_test::At;
using schedule_test::Show;

using base::CivilDate;
using base::TimeOfDay;



TEST(DateSerial, KnownDaysAndWeekdays) {
  struct Case {
    CivilDate date;
    int serial;
    int weekday;  // 0 Sunday
  } cases[] = {
      {{1899, 12, 30}, 0, 6}, {{1900, 1, 1}, 2, 1},      {{1900, 3, 1}, 61, 4},   {{2000, 1, 1}, 36526, 6},
      {{2000, 2, 29}, 36585, 2}, {{2024, 2, 29}, 45351, 4}, {{2026, 12, 11}, 46367, 5}, {{1899, 12, 29}, -1, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::DaySerial(c.date), c.serial) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(base::DecodeDate(c.serial + 0.75), c.date) << c.serial;
    EXPECT_EQ(base::DayOfWeek(c.serial + 0.75), c.weekday) << c.serial;
  }
}

TEST(DateSerial, TimeOfDayRoundsToTheMillisecondAndCarriesMidnight) {
  EXPECT_EQ(base::DecodeTime(At(2026, 12, 11, 10, 57)), (TimeOfDay{10, 57, 0, 0}));
  // A sum of minute steps lands a hair below the minute it names.
  double t = At(2026, 12, 11, 10, 0);
  for (int i = 0; i < 57; ++i) t += base::OneMinute;
  EXPECT_EQ(base::DecodeTime(t), (TimeOfDay{10, 57, 0, 0}));
  double almostMidnight = 46367 + (86400000.0 - 0.4) / 86400000.0;
  EXPECT_EQ(base::DecodeDate(almostMidnight), (CivilDate{2026, 12, 12}));
  EXPECT_EQ(base::DecodeTime(almostMidnight), (TimeOfDay{0, 0, 0, 0}));
}

TEST(DateSerial, DaysInMonth) {
  EXPECT_EQ(base::DaysInMonth(2, 2024), 29);
  EXPECT_EQ(base::DaysInMonth(2, 1900), 28);
  EXPECT_EQ(base::DaysInMonth(2, 2000), 29);
  EXPECT_EQ(base::DaysInMonth(4, 2026), 30);
  EXPECT_EQ(base::DaysInMonth(0, 2026), 31);
  EXPECT_EQ(base::DaysInMonth(13, 2026), 31);
}

TEST(DateSteps, MonthsFollowTheCalendarAndKeepTheTime) {
  struct Case {
    double from;
    const char* next;
    const char* previous;
  } cases[] = {
      {At(2026, 1, 15, 8, 30), "2026-02-15 08:30:00", "2025-12-15 08:30:00"},
      {At(2026, 1, 31, 8, 30), "2026-02-28 08:30:00", "2025-12-31 08:30:00"},
      {At(2024, 1, 31), "2024-02-29 00:00:00", "2023-12-31 00:00:00"},
      {At(2026, 3, 31), "2026-04-30 00:00:00", "2026-02-28 00:00:00"},
      {At(2026, 4, 28), "2026-05-31 00:00:00", "2026-03-31 00:00:00"},  // after the 27th: the month's last day
      {At(2026, 12, 30), "2027-01-31 00:00:00", "2026-11-30 00:00:00"},
      {At(2026, 3, 15), "2026-04-15 00:00:00", "2026-02-15 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(schedule::AddMonth(c.from)), c.next) << Show(c.from);
    EXPECT_EQ(Show(schedule::SubMonth(c.from)), c.previous) << Show(c.from);
  }
  // The last day of a month stays the last day, month after month.
  double t = At(2026, 1, 31, 9, 0);
  t = schedule::AddMonth(t);
  EXPECT_EQ(Show(t), "2026-02-28 09:00:00");
  EXPECT_EQ(Show(schedule::AddMonth(t)), "2026-03-31 09:00:00");
}

TEST(DateSteps, YearsKeepMonthAndDay) {
  struct Case {
    double from;
    const char* next;
    const char* previous;
  } cases[] = {
      // A day after February of a leap year: a fixed 366 days would drift.
      {At(2024, 3, 1, 7, 0), "2025-03-01 07:00:00", "2023-03-01 07:00:00"},
      {At(2024, 1, 10), "2025-01-10 00:00:00", "2023-01-10 00:00:00"},
      {At(2025, 3, 1), "2026-03-01 00:00:00", "2024-03-01 00:00:00"},
      {At(2024, 2, 29, 12, 0), "2025-02-28 12:00:00", "2023-02-28 12:00:00"},
      {At(2099, 12, 31), "2100-12-31 00:00:00", "2098-12-31 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(schedule::AddYear(c.from)), c.next) << Show(c.from);
    EXPECT_EQ(Show(schedule::SubYear(c.from)), c.previous) << Show(c.from);
  }
}

}  // namespace
