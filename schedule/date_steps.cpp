#include "schedule/date_steps.h"

#include "base/date_serial.h"

namespace schedule {
namespace {

using base::CivilDate;

double TimePart(double dateTime) { return dateTime - base::DayOf(dateTime); }

double ShiftYear(double dateTime, int years) {
  CivilDate d = base::DecodeDate(dateTime);
  d.year += years;
  if (d.month == 2 && d.day == 29 && !base::IsLeapYear(d.year)) d.day = 28;
  return base::DaySerial(d) + TimePart(dateTime);
}

}  // namespace

double AddYear(double dateTime) { return ShiftYear(dateTime, 1); }
double SubYear(double dateTime) { return ShiftYear(dateTime, -1); }

double AddMonth(double dateTime) {
  CivilDate d = base::DecodeDate(dateTime);
  if (d.day > 27) {
    // From the end of this month on to the end of the next one.
    return dateTime - d.day + base::DaysInMonth(d.month, d.year) + base::DaysInMonth(d.month + 1, d.year);
  }
  return dateTime + base::DaysInMonth(d.month, d.year);
}

double SubMonth(double dateTime) {
  CivilDate d = base::DecodeDate(dateTime);
  if (d.day > 27) return dateTime - d.day;
  return dateTime - base::DaysInMonth(d.month - 1, d.year);
}

}  // namespace schedule
