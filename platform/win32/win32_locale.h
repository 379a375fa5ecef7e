// Dates and times in the user's locale, by the system's own formatting.
#pragma once
#include "platform/locale.h"

namespace platform::win32 {

class Win32Locale final : public Locale {
 public:
  std::string ShortDate(base::CivilDate date) override;
  std::string Time(base::TimeOfDay time, bool withSeconds) override;
};

}  // namespace platform::win32
