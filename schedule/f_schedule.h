// f_schedule: the schedule dialog (TScheduleForm), where the user sets when a
// scheduled event fires, how it repeats and on which weekdays it waits.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/f_form.h"

namespace triggers {
class TTrigger;
}

namespace schedule {

// The five repeat counts in dialog order: years, months, days, hours, minutes.
struct RepeatCounts {
  std::array<int, 5> counts{};
  friend bool operator==(const RepeatCounts&, const RepeatCounts&) = default;
};

// "No Repeat Set", or "Repeat every" with each nonzero count and its unit
// word (translated), the counts clamped to their ranges first.
std::string RepeatText(const RepeatCounts& r);

// The alarm moved on from `now` as the dialog keeps it: never before now,
// on a whole five minutes (rounded up; 10:57 becomes 11:00, 23:58 midnight),
// and off the postponed weekdays (moved a day at a time in `direction`, +1
// or -1; a mask of all seven days postpones nothing).
double NormaliseAlarm(double alarm, double now, int direction, std::uint8_t dayMask);

class TScheduleForm {
 public:
  TScheduleForm(double alarm, RepeatCounts repeat, std::uint8_t dayMask);
  // The modal run; true when the user closed it with OK.
  bool ShowModal();

  double Alarm() const { return alarm_; }
  const RepeatCounts& Repeat() const { return repeat_; }
  std::uint8_t DayMask() const;
  forms::TForm& Form() { return *form_; }

 private:
  void StepAlarm(int unit, int direction);
  void StepRepeat(int unit, int direction);
  void DayClicked(int weekday);
  void OkClicked();
  void Normalise(int direction);
  void ShowAlarm();
  void ShowRepeat();

  std::unique_ptr<forms::TForm> form_;
  double alarm_;
  RepeatCounts repeat_;
};

// Runs the dialog for a scheduled trigger; on OK its start time, repeat counts
// and postpone days take the dialog's, and the profile is marked modified.
void EditSchedule(triggers::TTrigger& trigger);

}  // namespace schedule
