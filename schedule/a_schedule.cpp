#include "schedule/a_schedule.h"

#include <cmath>

#include "base/date_serial.h"
#include "base/program_state.h"
#include "schedule/date_steps.h"
#include "session/program_window.h"
#include "shared/event_codes.h"
#include "tool/T_tool.h"
#include "triggers/a_trigger.h"

namespace schedule {

ScheduleState& State() { return base::CurrentProgram().Get<ScheduleState>(); }

namespace {

constexpr int AllDays = 0x7F;

// One round of the repeat counts, in the order years, months, days, hours,
// minutes.
double OneRound(const triggers::TTrigger& t, double time) {
  for (int i = 0; i < t.RepeatYears; ++i) time = AddYear(time);
  for (int i = 0; i < t.RepeatMonths; ++i) time = AddMonth(time);
  time += t.RepeatDays + t.RepeatHours * base::OneHour + t.RepeatMinutes * base::OneMinute;
  return base::RoundToMillisecond(time);
}

}  // namespace

bool HasRepeat(const triggers::TTrigger& t) {
  return t.RepeatYears || t.RepeatMonths || t.RepeatDays || t.RepeatHours || t.RepeatMinutes;
}

bool IsPostponedDay(const triggers::TTrigger& t) {
  int mask = t.DayMask & AllDays;
  if (mask == AllDays) return false;
  return (mask >> base::DayOfWeek(t.StartTime)) & 1;
}

bool AdvanceSchedule(triggers::TTrigger& t, double now) {
  triggers::ClampRepeatCounts(t);
  if (!HasRepeat(t)) return false;
  if (now >= t.StartTime && t.RepeatYears == 0 && t.RepeatMonths == 0) {
    // A round of fixed length: jump over the missed rounds at once rather
    // than minute by minute from a time long past.
    const long long stepMs = ((t.RepeatDays * 24LL + t.RepeatHours) * 60 + t.RepeatMinutes) * 60000;
    const double step = static_cast<double>(stepMs) / base::MillisecondsPerDay;
    const double rounds = std::floor((now - t.StartTime) / step);
    if (rounds > 1) t.StartTime = base::RoundToMillisecond(t.StartTime + (rounds - 1) * step);
  }
  while (now >= t.StartTime) {
    double next = OneRound(t, t.StartTime);
    if (next <= t.StartTime) return false;
    t.StartTime = next;
  }
  // A postponed day moves on by one day, at most round the week once.
  for (int i = 0; i < 7 && IsPostponedDay(t); ++i) t.StartTime += 1;
  return true;
}

int FirstFreeScheduleCode() {
  for (int code = shared::EvScheduledFirst; code <= shared::EvScheduledLast; ++code)
    if (!triggers::TriggerAt(code)) return code;
  return 0;
}

void CheckSchedule(double now) {
  if (State().EditingSchedule || tool::ActiveTool()) return;
  for (int code = shared::EvScheduledLast; code >= shared::EvScheduledFirst; --code) {
    triggers::TTrigger* t = triggers::TriggerAt(code);
    if (!t || t->StartTime > now) continue;
    tool::ToolId fire = 0;
    triggers::ClampRepeatCounts(*t);
    if (HasRepeat(*t) && AdvanceSchedule(*t, now)) {
      if (t->Tool) fire = t->Tool->Id();
      // The editor's entry for the event shows its new time once there is an editor.
    } else {
      if (tool::ToolPtr tool = triggers::TakeTool(code)) {
        tool->FreeAfterUse = 1;
        fire = tool->Id();
        tool::KeepUntilFreed(std::move(tool));
      }
      triggers::DeleteTrigger(code);
    }
    if (fire) session::PostCommand(shared::CmdActivate, fire);
  }
}

}  // namespace schedule
