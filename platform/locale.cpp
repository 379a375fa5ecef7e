#include "platform/locale.h"

#include <cstdio>

namespace platform {

std::string EnglishLocale::ShortDate(base::CivilDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%d", date.month, date.day, date.year);
  return text;
}

std::string EnglishLocale::Time(base::TimeOfDay time, bool withSeconds) {
  int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  const char* half = time.hour < 12 ? "AM" : "PM";
  char text[32];
  if (withSeconds)
    std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, time.minute, time.second, half);
  else
    std::snprintf(text, sizeof text, "%d:%02d %s", hour12, time.minute, half);
  return text;
}

}  // namespace platform
