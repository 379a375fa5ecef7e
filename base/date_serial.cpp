#include "base/date_serial.h"

#include <cmath>

namespace base {
namespace {

// Days from 1970-01-01 to a civil date and back (the proleptic Gregorian
// calendar, in eras of 400 years so that negative years need no care).
int DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr int Epoch1970 = 25569;  // 1970-01-01 as a day number

// The day and the milliseconds into it, with a time that rounds up to
// midnight carried into the next day.
void Split(double dateTime, int& day, long long& ms) {
  double whole = std::floor(dateTime);
  ms = std::llround((dateTime - whole) * MillisecondsPerDay);
  day = static_cast<int>(whole);
  if (ms >= 86400000LL) {
    ms -= 86400000LL;
    ++day;
  }
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

int DaySerial(CivilDate date) {
  // Day 0 of a month is the last day of the one before: count from day 1.
  return DaysFromCivil(date.year, date.month, 1) + (date.day - 1) + Epoch1970;
}

int DayOf(double dateTime) {
  int day;
  long long ms;
  Split(dateTime, day, ms);
  return day;
}

CivilDate DecodeDate(double dateTime) { return CivilFromDays(DayOf(dateTime) - Epoch1970); }

TimeOfDay DecodeTime(double dateTime) {
  int day;
  long long ms;
  Split(dateTime, day, ms);
  const int total = static_cast<int>(ms);
  return {total / 3600000, total / 60000 % 60, total / 1000 % 60, total % 1000};
}

double EncodeDateTime(CivilDate date, TimeOfDay time) {
  long long ms = ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond;
  return DaySerial(date) + static_cast<double>(ms) / MillisecondsPerDay;
}

int DayOfWeek(double dateTime) {
  // 1899-12-30 was a Saturday.
  int w = (DayOf(dateTime) + 6) % 7;
  return w < 0 ? w + 7 : w;
}

double RoundToMillisecond(double dateTime) {
  int day;
  long long ms;
  Split(dateTime, day, ms);
  return day + static_cast<double>(ms) / MillisecondsPerDay;
}

}  // namespace base
