#include "platform/win32/win32_locale.h"

#include <windows.h>

namespace platform::win32 {

std::string Win32Locale::ShortDate(base::CivilDate date) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(date.year);
  st.wMonth = static_cast<WORD>(date.month);
  st.wDay = static_cast<WORD>(date.day);
  char text[80];
  if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, text, sizeof text) > 0) return text;
  return EnglishLocale().ShortDate(date);
}

std::string Win32Locale::Time(base::TimeOfDay time, bool withSeconds) {
  SYSTEMTIME st{};
  st.wYear = 2000;
  st.wMonth = 1;
  st.wDay = 1;
  st.wHour = static_cast<WORD>(time.hour);
  st.wMinute = static_cast<WORD>(time.minute);
  st.wSecond = static_cast<WORD>(time.second);
  char text[80];
  DWORD flags = withSeconds ? 0 : TIME_NOSECONDS;
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, flags, &st, nullptr, text, sizeof text) > 0) return text;
  return EnglishLocale().Time(time, withSeconds);
}

}  // namespace platform::win32
