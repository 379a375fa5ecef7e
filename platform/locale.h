// Dates and times written the way the user's locale writes them.
#pragma once
#include <string>

#include "base/date_serial.h"

namespace platform {

class Locale {
 public:
  virtual ~Locale() = default;
  // The short date ("12/13/2026" in US English).
  virtual std::string ShortDate(base::CivilDate date) = 0;
  // The time, with or without seconds ("7:05 AM", "7:05:00 AM").
  virtual std::string Time(base::TimeOfDay time, bool withSeconds) = 0;
};

// US English, the system's default: what a backend without a locale of its
// own (the simulated desktop) writes.
class EnglishLocale final : public Locale {
 public:
  std::string ShortDate(base::CivilDate date) override;
  std::string Time(base::TimeOfDay time, bool withSeconds) override;
};

}  // namespace platform
