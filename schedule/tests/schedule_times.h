// Dates for the schedule tests: made from their parts, shown as text.
#pragma once
#include <cstdio>
#include <string>

#include "base/date_serial.h"

namespace schedule_test {

inline double At(int y, int m, int d, int hour = 0, int minute = 0, int second = 0) {
  return base::EncodeDateTime({y, m, d}, {hour, minute, second});
}

inline std::string Show(double t) {
  base::CivilDate d = base::DecodeDate(t);
  base::TimeOfDay h = base::DecodeTime(t);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, h.hour, h.minute, h.second);
  return text;
}

}  // namespace schedule_test
