// a_schedule: scheduled events, the triggers of codes 4800..4999 that fire
// their tool at a date and time, once or repeatedly. The control window's
// one-second timer runs CheckSchedule while "ScheduledEnabled" is on.
#pragma once
#include <cstdint>

namespace base {
class ProgramSteps;
}
namespace triggers {
class TTrigger;
}

namespace schedule {

// The room's state.
struct ScheduleState {
  // Set while the schedule dialog is open: nothing fires meanwhile.
  bool EditingSchedule = false;
};
ScheduleState& State();

// Any of the (clamped) repeat counts is nonzero.
bool HasRepeat(const triggers::TTrigger& t);
// The start time falls on one of the postponed weekdays. A mask with all
// seven days postpones nothing: there would be no day left to move to.
bool IsPostponedDay(const triggers::TTrigger& t);
// Moves the start time past `now` by whole repeat rounds, then past the
// postponed days. False when the trigger does not repeat (after clamping
// its counts), or a round would not move it: it is then a one-time event.
bool AdvanceSchedule(triggers::TTrigger& t, double now);
// Fires every due scheduled event, highest code first: a repeating one keeps
// its tool and moves on, a one-time one hands its tool over to be freed
// after use and goes. Nothing while the dialog is open or a tool is active.
void CheckSchedule(double now);
// The lowest code of 4800..4999 without a trigger, or 0 when all are taken.
int FirstFreeScheduleCode();

}  // namespace schedule
