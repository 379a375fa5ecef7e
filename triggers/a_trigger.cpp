#include "triggers/a_trigger.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/program_state.h"
#include "base/program_steps.h"
#include "base/strings.h"
#include "platform/platform.h"
#include "shared/event_codes.h"
#include "store/XRLIniFile.h"
#include "tool/tool_kinds.h"
#include "tool/tool_state.h"

namespace triggers {

// The tools the table owns need the tool room's state until they are gone.
TriggerState::TriggerState() : slots(MaxEventCode + 1) { (void)tool::State(); }

TriggerState::~TriggerState() {
  // Each tool goes while the table still stands: its deleter may look it up.
  for (auto& slot : slots)
    if (slot) slot->Tool.reset();
}

TriggerState& State() { return base::CurrentProgram().Get<TriggerState>(); }

void RegisterSteps(base::ProgramSteps& steps) {
  steps.Add("Create Triggers", ClearTriggerTable);
  steps.Add("Free Triggers", DeleteAllTriggers);
}

namespace {

std::vector<std::unique_ptr<TTrigger>>& Slots() { return State().slots; }

bool HasSlot(int code) { return code > 0 && code <= MaxEventCode; }

}  // namespace

TTrigger* TriggerAt(int code) { return HasSlot(code) ? Slots()[static_cast<std::size_t>(code)].get() : nullptr; }

void ClearTriggerTable() {
  // A copy: a tool's deleter may look the table up, or delete a trigger.
  TriggerState& state = State();
  for (int code : std::vector<int>(state.live.begin(), state.live.end())) {
    state.live.erase(code);
    state.slots[static_cast<std::size_t>(code)].reset();
  }
}

TTrigger* GetOrCreateTrigger(int code) {
  if (!HasSlot(code)) return nullptr;
  auto& slot = Slots()[static_cast<std::size_t>(code)];
  if (!slot) {
    slot = std::make_unique<TTrigger>(code);
    State().live.insert(code);
  }
  return slot.get();
}

void DeleteTrigger(int code) {
  if (!HasSlot(code)) return;
  auto& slot = Slots()[static_cast<std::size_t>(code)];
  if (!slot) return;
  // Free the tool first: its deleter may still look the table up.
  slot->Tool.reset();
  slot.reset();
  State().live.erase(code);
  State().ProfileModified = true;
}

void DeleteAllTriggers() {
  // Highest code first; a tool's deleter may delete other triggers meanwhile.
  std::set<int>& live = State().live;
  while (!live.empty()) {
    int code = *live.rbegin();
    DeleteTrigger(code);
    live.erase(code);
  }
}

bool IsBound(int code) {
  TTrigger* t = TriggerAt(code);
  return t && t->Tool;
}

bool AnyBoundInRange(int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, MaxEventCode);
  for (int code = first; code <= last; ++code)
    if (IsBound(code)) return true;
  return false;
}

void BindTool(int code, tool::ToolPtr tool) {
  TTrigger* t = TriggerAt(code);
  if (!t) return;
  t->Tool = std::move(tool);
  State().ProfileModified = true;
}

tool::ToolPtr TakeTool(int code) {
  TTrigger* t = TriggerAt(code);
  if (!t) return nullptr;
  State().ProfileModified = true;
  return std::move(t->Tool);
}

void FreeTool(int code) {
  TTrigger* t = TriggerAt(code);
  if (!t) return;
  t->Tool.reset();
  State().ProfileModified = true;
}

tool::ToolPtr CopyTool(int code) {
  TTrigger* t = TriggerAt(code);
  if (!t || !t->Tool) return nullptr;
  return t->Tool->Duplicate();
}

void FireEvent(int code) {
  TTrigger* t = TriggerAt(code);
  platform::os().diagnostics().Note("event", std::to_string(code) + (t && t->Tool ? " fired" : " unbound"));
  if (t && t->Tool) t->Tool->Activate();
}

bool ToolAllowedFor(int code, const tool::TTool& tool) { return tool.AllowedFor(code); }

int GroupFirst(int code) {
  using namespace shared;
  if (code >= EvBoardPageFirst && code <= EvBoardPageLast) return EvBoardPageFirst;
  if (code >= EvToolbarFirst && code <= EvToolbarLast)
    return EvToolbarFirst + (code - EvToolbarFirst) / EvToolbarGroupSize * EvToolbarGroupSize;
  if (code == EvLastGroup) return EvLastGroup;
  return 0;
}

int GroupLast(int code) {
  using namespace shared;
  if (code >= EvBoardPageFirst && code <= EvBoardPageLast) return EvBoardPageLast;
  if (code >= EvToolbarFirst && code <= EvToolbarLast) return GroupFirst(code) + EvToolbarGroupSize - 1;
  if (code == EvLastGroup) return EvLastGroup;
  return 0;
}

int FirstFreeInGroup(int code) {
  int first = GroupFirst(code);
  if (!first) return 0;
  int last = GroupLast(code);
  for (int c = first; c <= last; ++c)
    if (!TriggerAt(c)) return c;
  return last + 1;
}

bool InsertInGroup(int code, tool::ToolPtr tool) {
  int first = GroupFirst(code);
  if (!first) return false;
  int last = GroupLast(code);
  std::vector<tool::ToolPtr> tools;
  int bound = 0;
  for (int c = first; c <= last; ++c)
    if (IsBound(c)) ++bound;
  if (bound + (tool ? 1 : 0) > last - first + 1) return false;
  for (int c = first; c <= last; ++c) {
    if (c == code && tool) tools.push_back(std::move(tool));
    if (IsBound(c)) tools.push_back(TakeTool(c));
  }
  for (int c = first; c <= last; ++c) DeleteTrigger(c);
  int c = first;
  for (auto& t : tools) {
    GetOrCreateTrigger(c);
    BindTool(c, std::move(t));
    ++c;
  }
  return true;
}

void ClampRepeatCounts(TTrigger& t) {
  auto clamp = [](std::uint16_t& count, std::uint16_t max) {
    if (count >= 65436) count = 0;
    else if (count > max) count = max;
  };
  clamp(t.RepeatYears, 5);
  clamp(t.RepeatMonths, 11);
  clamp(t.RepeatDays, 28);
  clamp(t.RepeatHours, 23);
  clamp(t.RepeatMinutes, 55);
}

void SaveTriggers(store::TXRLIniFile& ini) {
  ini.Section = "Triggers";
  ini.KeyPrefix1.clear();
  ini.KeyPrefix2.clear();
  ini.KeyPrefix3.clear();
  int n = 0;
  // In ascending order of code. A copy: a tool's SaveTool never changes the
  // table, but a walk must not depend on that.
  const std::vector<int> codes(State().live.begin(), State().live.end());
  for (int code : codes) {
    TTrigger* t = TriggerAt(code);
    if (!t || (!t->Tool && t->Placeholder)) continue;
    std::string e = std::to_string(n);
    ini.WriteInteger(e + "_ID", t->Code);
    ini.WriteFloat(e + "_ST", t->StartTime);
    ini.WriteInteger(e + "_RY", t->RepeatYears);
    ini.WriteInteger(e + "_RM", t->RepeatMonths);
    ini.WriteInteger(e + "_RD", t->RepeatDays);
    ini.WriteInteger(e + "_RH", t->RepeatHours);
    ini.WriteInteger(e + "_RN", t->RepeatMinutes);
    ini.WriteInteger(e + "_PD", t->DayMask);
    ini.WriteBool(e + "_CU", t->CatchUp);
    if (t->Tool) {
      ini.KeyPrefix1 = e + "__";
      t->Tool->SaveTool(ini);
      ini.KeyPrefix1.clear();
    }
    ++n;
  }
  ini.Section = "Trigger Count";
  ini.WriteInteger("TriggerCount", n);
}

namespace {

constexpr std::string_view ToolbarClass = "TTabBarTool";

bool IsToolbarButton(int code) { return code >= shared::EvToolbarFirst && code <= shared::EvToolbarLast; }

// The entries below `count` that have an "n_ID" key, highest first: the
// entries a load reads, found from the section's keys rather than by asking
// for every number up to a count a damaged file may put at 62561.
std::vector<int> EntryNumbers(const store::TXRLIniFile& ini, int count) {
  std::vector<int> numbers;
  for (std::string_view key : ini.KeyNames()) {
    std::size_t digits = 0;
    while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
    if (digits == 0 || digits > 5 || (digits > 1 && key[0] == '0')) continue;
    if (!base::SameText(key.substr(digits), "_ID")) continue;
    int n = 0;
    for (std::size_t i = 0; i < digits; ++i) n = n * 10 + (key[i] - '0');
    if (n < count) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end(), std::greater<>());
  return numbers;
}

}  // namespace

void LoadTriggers(store::TXRLIniFile& ini) {
  ini.KeyPrefix1.clear();
  ini.KeyPrefix2.clear();
  ini.KeyPrefix3.clear();
  ini.Section = "Trigger Count";
  int count = std::clamp(ini.ReadInteger("TriggerCount", 0), 0, MaxTriggerEntries);
  ini.Section = "Triggers";
  double now = platform::os().clock().LocalNow();
  for (int n : EntryNumbers(ini, count)) {
    ini.KeyPrefix1.clear();
    std::string e = std::to_string(n);
    int code = ini.ReadInteger(e + "_ID", 0);
    // A code without a slot would make a trigger and a tool that nobody owns.
    if (!HasSlot(code)) continue;
    TTrigger* t = GetOrCreateTrigger(code);
    t->StartTime = ini.ReadFloat(e + "_ST", now);
    t->RepeatYears = static_cast<std::uint16_t>(ini.ReadInteger(e + "_RY", 0));
    t->RepeatMonths = static_cast<std::uint16_t>(ini.ReadInteger(e + "_RM", 0));
    t->RepeatDays = static_cast<std::uint16_t>(ini.ReadInteger(e + "_RD", 0));
    t->RepeatHours = static_cast<std::uint16_t>(ini.ReadInteger(e + "_RH", 0));
    t->RepeatMinutes = static_cast<std::uint16_t>(ini.ReadInteger(e + "_RN", 0));
    ClampRepeatCounts(*t);
    t->CatchUp = ini.ReadBool(e + "_CU", false);
    int mask = ini.ReadInteger(e + "_PD", 0);
    t->DayMask = static_cast<std::uint8_t>(mask < 0 || mask > 255 ? 0 : mask);
    ini.KeyPrefix1 = e + "__";
    std::string cls = ini.ReadString("#T", "_NotFound");
    if (cls != "_NotFound") {
      if (tool::ToolPtr tool = tool::CreateToolByName(cls)) {
        if (IsToolbarButton(code) && tool->ClassName() == ToolbarClass) {
          // A toolbar on a toolbar's button would reach itself through its
          // own buttons (its icon, its copies): a damaged profile's toolbar
          // there is left out, before it claims a number.
          platform::os().diagnostics().Note("profile", "entry " + e + ": a toolbar on toolbar button " +
                                                           std::to_string(code) + " left out");
          continue;
        }
        tool->LoadTool(ini);
        BindTool(code, std::move(tool));
      }
    }
  }
  ini.KeyPrefix1.clear();
}

}  // namespace triggers
