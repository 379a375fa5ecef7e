#include "schedule/f_schedule.h"

#include <algorithm>
#include <cmath>

#include "base/date_serial.h"
#include "forms/A_msg.h"
#include "platform/platform.h"
#include "schedule/a_schedule.h"
#include "schedule/date_steps.h"
#include "text/A_messages.h"
#include "text/A_translate.h"
#include "text/date_time_words.h"
#include "triggers/a_trigger.h"

namespace schedule {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Rect;

constexpr int AllDays = 0x7F;
constexpr int Years = 0, Months = 1, Days = 2, Hours = 3, Minutes = 4;
constexpr std::array<int, 5> RepeatMax{5, 11, 28, 23, 55};
constexpr std::array<const char*, 5> UnitWords{"Year", "Month", "Day", "Hour", "Min"};

// The step buttons in the order the dialog shows them: day, month, year,
// hour, minute; each names the count it changes.
struct StepColumn {
  const char* name;
  const char* caption;
  int unit;
};
constexpr std::array<StepColumn, 5> Columns{{{"Day", "Day", Days},
                                             {"Month", "Month", Months},
                                             {"Year", "Year", Years},
                                             {"Hour", "Hour", Hours},
                                             {"Min", "Minute", Minutes}}};

// The postpone boxes, by weekday bit (0 Sunday .. 6 Saturday), in the order
// the dialog shows them.
struct DayBox {
  const char* name;
  const char* caption;
  int bit;
};
constexpr std::array<DayBox, 7> DayBoxes{{{"cbMon", "Monday", 1},
                                          {"cbTue", "Tuesday", 2},
                                          {"cbWed", "Wednesday", 3},
                                          {"cbThu", "Thursday", 4},
                                          {"cbFri", "Friday", 5},
                                          {"cbSat", "Saturday", 6},
                                          {"cbSun", "Sunday", 0}}};

int Clamped(int count, int unit) { return std::clamp(count, 0, RepeatMax[static_cast<std::size_t>(unit)]); }

ControlSpec Control(ControlKind kind, std::string name, std::string caption, Rect bounds) {
  ControlSpec c;
  c.kind = kind;
  c.name = std::move(name);
  c.caption = std::move(caption);
  c.bounds = bounds;
  return c;
}

ControlSpec Group(const char* name, const char* caption, int top, int bottom) {
  return Control(ControlKind::GroupBox, name, caption, {8, top, 332, bottom});
}

// A row of up/down buttons under their unit captions, for the alarm or the
// repeat counts ("btnAlarmDayUp", "btnRepeatMinDown", ...).
void AddStepRow(platform::FormSpec& s, const char* prefix, int y) {
  for (std::size_t i = 0; i < Columns.size(); ++i) {
    int x = 16 + static_cast<int>(i) * 62;
    std::string base = std::string(prefix) + Columns[i].name;
    s.controls.push_back(Control(ControlKind::Label, "lbl" + base, Columns[i].caption, {x, y, x + 58, y + 16}));
    s.controls.push_back(Control(ControlKind::Button, "btn" + base + "Up", "+", {x, y + 18, x + 27, y + 40}));
    s.controls.push_back(Control(ControlKind::Button, "btn" + base + "Down", "-", {x + 29, y + 18, x + 56, y + 40}));
  }
}

platform::FormSpec ScheduleFormSpec() {
  platform::FormSpec s;
  s.className = "TScheduleForm";
  s.name = "ScheduleForm";
  s.caption = "Schedule";
  s.clientWidth = 340;
  s.clientHeight = 432;

  s.controls.push_back(Group("gbTime", "Time", 8, 130));
  s.controls.push_back(Control(ControlKind::Label, "AlarmEdit", "", {16, 28, 324, 46}));
  AddStepRow(s, "Alarm", 52);
  s.controls.push_back(Control(ControlKind::Button, "btnNow", "Set to Current Time", {16, 100, 176, 124}));

  s.controls.push_back(Group("gbRepeat", "Repeat", 136, 258));
  s.controls.push_back(Control(ControlKind::Label, "RepeatEdit", "", {16, 156, 324, 174}));
  AddStepRow(s, "Repeat", 180);
  s.controls.push_back(Control(ControlKind::Button, "btnNoRepeat", "Set to No Repeat", {16, 228, 176, 252}));

  s.controls.push_back(Group("gbPostpone", "Postpone on these days", 264, 346));
  for (std::size_t i = 0; i < DayBoxes.size(); ++i) {
    int x = 16 + static_cast<int>(i % 3) * 104, y = 284 + static_cast<int>(i / 3) * 20;
    s.controls.push_back(Control(ControlKind::CheckBox, DayBoxes[i].name, DayBoxes[i].caption, {x, y, x + 100, y + 17}));
  }
  s.controls.push_back(Group("gbOptions", "Options", 350, 392));
  // Not connected to any setting: missed events always fire at the next check.
  s.controls.push_back(Control(ControlKind::CheckBox, "cbCatchUp", "Catchup if missed", {16, 370, 200, 387}));

  ControlSpec ok = Control(ControlKind::Button, "btnOK", "OK", {256, 398, 331, 423});
  ok.isDefault = true;
  s.controls.push_back(ok);
  return s;
}

}  // namespace

std::string RepeatText(const RepeatCounts& r) {
  std::string text;
  for (int unit = Years; unit <= Minutes; ++unit) {
    int count = Clamped(r.counts[static_cast<std::size_t>(unit)], unit);
    if (count == 0) continue;
    text += " " + std::to_string(count) + " " + text::Translate(UnitWords[static_cast<std::size_t>(unit)]);
  }
  if (text.empty()) return text::Translate("No Repeat Set");
  return text::Translate("Repeat every") + " " + text;
}

double NormaliseAlarm(double alarm, double now, int direction, std::uint8_t dayMask) {
  if (now > alarm) alarm = now;
  // Up to the next whole five minutes at or after the alarm, carrying into
  // the next hour and day rather than back into the past.
  const long long fiveMinutes = 5 * 60000;
  long long ms = std::llround(alarm * base::MillisecondsPerDay);
  ms = (ms + fiveMinutes - 1) / fiveMinutes * fiveMinutes;
  alarm = static_cast<double>(ms) / base::MillisecondsPerDay;
  int mask = dayMask & AllDays;
  if (mask != AllDays)
    for (int i = 0; i < 7 && ((mask >> base::DayOfWeek(alarm)) & 1); ++i) alarm += direction;
  return alarm;
}

TScheduleForm::TScheduleForm(double alarm, RepeatCounts repeat, std::uint8_t dayMask)
    : form_(std::make_unique<forms::TForm>(ScheduleFormSpec())), alarm_(alarm), repeat_(repeat) {
  for (int& count : repeat_.counts) count = Clamped(count, static_cast<int>(&count - repeat_.counts.data()));
  for (const DayBox& box : DayBoxes) form_->SetChecked(box.name, (dayMask >> box.bit) & 1);

  for (const StepColumn& c : Columns) {
    std::string alarm = std::string("btnAlarm") + c.name, rep = std::string("btnRepeat") + c.name;
    form_->OnClick(alarm + "Up", [this, u = c.unit] { StepAlarm(u, +1); });
    form_->OnClick(alarm + "Down", [this, u = c.unit] { StepAlarm(u, -1); });
    form_->OnClick(rep + "Up", [this, u = c.unit] { StepRepeat(u, +1); });
    form_->OnClick(rep + "Down", [this, u = c.unit] { StepRepeat(u, -1); });
  }
  form_->OnClick("btnNow", [this] {
    alarm_ = platform::os().clock().LocalNow();
    Normalise(+1);
  });
  form_->OnClick("btnNoRepeat", [this] {
    repeat_ = {};
    ShowRepeat();
  });
  for (const DayBox& box : DayBoxes) form_->OnClick(box.name, [this, bit = box.bit] { DayClicked(bit); });
  form_->OnClick("btnOK", [this] { OkClicked(); });
}

bool TScheduleForm::ShowModal() {
  Normalise(+1);
  ShowRepeat();
  return form_->ShowModal() == platform::modal::Ok;
}

std::uint8_t TScheduleForm::DayMask() const {
  std::uint8_t mask = 0;
  for (const DayBox& box : DayBoxes)
    if (form_->Checked(box.name)) mask |= static_cast<std::uint8_t>(1 << box.bit);
  return mask;
}

void TScheduleForm::StepAlarm(int unit, int direction) {
  bool up = direction > 0;
  switch (unit) {
    case Years: alarm_ = up ? AddYear(alarm_) : SubYear(alarm_); break;
    case Months: alarm_ = up ? AddMonth(alarm_) : SubMonth(alarm_); break;
    case Days: alarm_ += direction; break;
    case Hours: alarm_ += direction * base::OneHour; break;
    default: alarm_ += direction * 5 * base::OneMinute; break;
  }
  Normalise(direction);
}

void TScheduleForm::StepRepeat(int unit, int direction) {
  int& count = repeat_.counts[static_cast<std::size_t>(unit)];
  if (unit == Minutes) {
    count += 5 * direction;
    // On to a multiple of five in the same direction.
    while (count % 5 != 0) count += direction;
  } else {
    count += direction;
  }
  count = Clamped(count, unit);
  ShowRepeat();
}

void TScheduleForm::DayClicked(int bit) {
  if (DayMask() == AllDays) {
    forms::ShowMessage(text::Message(text::MessageId::CannotCheckAllBoxes));
    for (const DayBox& box : DayBoxes)
      if (box.bit == bit) form_->SetChecked(box.name, false);
  }
  Normalise(+1);
}

void TScheduleForm::OkClicked() {
  // A profile can bring all seven days; the dialog does not close on them.
  if (DayMask() == AllDays) {
    forms::ShowMessage(text::Message(text::MessageId::CannotCheckAllBoxes));
    return;
  }
  form_->Close(platform::modal::Ok);
}

void TScheduleForm::Normalise(int direction) {
  alarm_ = NormaliseAlarm(alarm_, platform::os().clock().LocalNow(), direction, DayMask());
  ShowAlarm();
}

void TScheduleForm::ShowAlarm() { form_->SetCaption("AlarmEdit", text::DateTimeText(alarm_)); }
void TScheduleForm::ShowRepeat() { form_->SetCaption("RepeatEdit", RepeatText(repeat_)); }

void EditSchedule(triggers::TTrigger& trigger) {
  const int code = trigger.Code;
  State().EditingSchedule = true;
  bool ok;
  double alarm;
  RepeatCounts repeat;
  std::uint8_t mask;
  {
    triggers::ClampRepeatCounts(trigger);
    TScheduleForm dialog(trigger.StartTime,
                         {{trigger.RepeatYears, trigger.RepeatMonths, trigger.RepeatDays, trigger.RepeatHours,
                           trigger.RepeatMinutes}},
                         trigger.DayMask);
    ok = dialog.ShowModal();
    alarm = dialog.Alarm();
    repeat = dialog.Repeat();
    mask = dialog.DayMask();
  }
  State().EditingSchedule = false;
  // The modal run handles the program's messages: a shutdown or a change of
  // profile inside it may have freed the trigger, so it is found again.
  triggers::TTrigger* t = triggers::TriggerAt(code);
  if (!ok || !t) return;
  t->StartTime = alarm;
  auto count = [&](int unit) { return static_cast<std::uint16_t>(repeat.counts[static_cast<std::size_t>(unit)]); };
  t->RepeatYears = count(Years);
  t->RepeatMonths = count(Months);
  t->RepeatDays = count(Days);
  t->RepeatHours = count(Hours);
  t->RepeatMinutes = count(Minutes);
  t->DayMask = mask;
  triggers::State().ProfileModified = true;
}

}  // namespace schedule
