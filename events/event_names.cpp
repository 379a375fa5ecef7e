#include "events/event_names.h"

#include <algorithm>

#include "platform/platform.h"
#include "shared/event_codes.h"
#include "shared/key_table.h"
#include "shared/keystroke_code.h"
#include "text/A_translate.h"
#include "text/date_time_words.h"
#include "triggers/a_trigger.h"

namespace events {
namespace {

struct Named {
  std::int32_t code;
  const char* text;
};

// The events with a fixed name, translated when shown.
constexpr Named FixedNames[] = {
    {3001, "Hold right"},
    {3002, "Double-click right"},
    {3003, "Click right, click left"},
    {3010, "Click middle"},
    {3011, "Hold middle"},
    {3012, "Double-click middle"},
    {3013, "Click middle, click left"},
    {3020, "Swipe Up"},
    {3022, "Swipe Right"},
    {3024, "Swipe Down"},
    {3026, "Swipe Left"},
    {3028, "Draw Up,Right"},
    {3029, "Draw Right,Down"},
    {3030, "Draw Down,Left"},
    {3031, "Draw Left,Up"},
    {3032, "Draw Down,Right"},
    {3033, "Draw Right,Up"},
    {3034, "Draw Up,Left"},
    {3035, "Draw Left,Down"},
    {3080, "Horizontal shake"},
    {3081, "Vertical shake"},
    {3090, "Top left"},
    {3091, "Top Side"},
    {3092, "Top right"},
    {3093, "Right side"},
    {3094, "Bottom right"},
    {3095, "Bottom side"},
    {3096, "Bottom left"},
    {3097, "Left side"},
    {4000, "Time change"},
    {4001, "Low memory"},
    {4002, "Device change"},
    {4003, "Display change"},
    {4004, "Palette change"},
    {4005, "Spooler change"},
    {4200, "Next Slide"},
    {4201, "Previous Slide"},
    {0, "Hold middle, click left"},
};

// Placeholders of events that never come; their names are not translated.
constexpr Named UntranslatedNames[] = {
    {shared::EvWordPlaceholder, "Dummy Word Event"},
    {shared::EvExcelPlaceholder, "Dummy Excel Event"},
    {shared::EvAccessPlaceholder, "Dummy Access Event"},
    {shared::EvOutlookPlaceholder, "Dummy Outlook Event"},
};

constexpr std::int32_t LastNamedCode = 6560;

}  // namespace

bool IsMouseEvent(std::int32_t code) { return code >= shared::EvHoldRight && code <= shared::EvHotspotLeft; }

std::string KeystrokeName(std::int32_t code) {
  shared::DecodedKeystroke k;
  if (!shared::DecodeKeystroke(code, k)) return {};
  std::string text;
  auto add = [&text](std::string_view part) {
    if (!text.empty()) text += '+';
    text += part;
  };
  if (k.modifiers.win) add(text::Translate("Win"));
  if (k.modifiers.shift) add(text::Translate("Sft"));
  if (k.modifiers.ctrl) add(text::Translate("Ctl"));
  if (k.modifiers.alt) add(text::Translate("Alt"));
  std::string_view key = shared::KeyNameOf(static_cast<std::uint32_t>(k.virtualKey));
  while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  add(key);
  return text;
}

std::string EventName(std::int32_t code) {
  for (const Named& n : FixedNames)
    if (n.code == code) return text::Translate(n.text);
  for (const Named& n : UntranslatedNames)
    if (n.code == code) return n.text;
  if (code >= 1 && code <= 800) return std::to_string(code);
  if (code >= 801 && code <= 1600) return text::Translate("Dblclk ") + std::to_string(code);
  if (code >= 1601 && code <= 2400) return text::Translate("Lngclk ") + std::to_string(code);
  if (code >= shared::EvKeystrokeFirst && code <= shared::EvKeystrokeLast) return KeystrokeName(code);
  if (code > shared::EvPreviousSlide && code <= shared::EvSlideLast)
    return text::Translate("Slide") + " " + std::to_string(code - shared::EvPreviousSlide);
  if (code >= shared::EvScheduledFirst && code <= shared::EvScheduledLast) {
    if (const triggers::TTrigger* t = triggers::TriggerAt(code)) return text::ShortDateTime(t->StartTime);
    return {};
  }
  return {};
}

int MaxEventNameWidth() {
  text::TranslationSection("Trigger Types");
  const platform::FormFont font;  // the main form's
  auto& forms = platform::os().forms();
  int widest = 0;
  for (std::int32_t code = 1; code <= LastNamedCode; ++code) {
    std::string name = EventName(code);
    if (!name.empty()) widest = std::max(widest, forms.MeasureText(name, font, 0).Width());
  }
  return widest;
}

}  // namespace events
