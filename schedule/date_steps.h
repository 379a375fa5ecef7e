// The steps a scheduled time moves by, in the schedule dialog and when a
// repeating event fires: years and months by the calendar, days, hours and
// minutes by their length. The time of day is kept by every step.
#pragma once

namespace schedule {

// The same month and day of the next (previous) year; 29 February becomes
// 28 February in a year without it.
double AddYear(double dateTime);
double SubYear(double dateTime);
// The same day of the next month; from a day after the 27th, the last day
// of the next month. SubMonth: the same day of the previous month; from a day
// after the 27th, the last day of the previous month.
double AddMonth(double dateTime);
double SubMonth(double dateTime);

}  // namespace schedule
