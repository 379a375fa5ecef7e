// Dates and times as the system keeps them: days since 1899-12-30 in a
// double, the fraction the time of day. Whole days count forwards from that
// day also for dates before it (the fraction is always the time of day), so
// decoding and encoding are exact inverses for every day of the proleptic
// Gregorian calendar the program can meet.
#pragma once

namespace base {

struct CivilDate {
  int year = 1899, month = 12, day = 30;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

bool IsLeapYear(int year);
// Days of month m (1..12) in year y; any other m counts 31 days.
int DaysInMonth(int month, int year);

// The day number of a date (1899-12-30 is 0); the day is not checked
// against the month, so day 0 is the last day of the month before.
int DaySerial(CivilDate date);
CivilDate DecodeDate(double dateTime);
// The whole day of a date-time, and its time of day rounded to milliseconds
// (a time that rounds to midnight belongs to the next day).
int DayOf(double dateTime);
TimeOfDay DecodeTime(double dateTime);
double EncodeDateTime(CivilDate date, TimeOfDay time);
// 0 Sunday .. 6 Saturday.
int DayOfWeek(double dateTime);
// A date-time rounded to the nearest millisecond, so that sums of day
// fractions do not drift away from the minute they name.
double RoundToMillisecond(double dateTime);

inline constexpr double OneHour = 1.0 / 24;
inline constexpr double OneMinute = 1.0 / 1440;
inline constexpr double MillisecondsPerDay = 86400000.0;

}  // namespace base
