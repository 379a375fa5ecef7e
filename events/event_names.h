// How an event code is shown to the user: the editor, the preferences window
// and the tool lists name every event by a short, translated text.
#pragma once
#include <cstdint>
#include <string>

namespace events {

// The text of an event code; empty for codes that have none (the diagonal
// swipes among them: they are shown by their pictures only).
std::string EventName(std::int32_t code);
// A keystroke code (3100..3867) as its modifiers and key joined by "+":
// "Sft+Ctl+F5"; empty outside the range.
std::string KeystrokeName(std::int32_t code);
// The widest event name of the codes 1..6560 in the main form's font, in pixels.
int MaxEventNameWidth();
// The mouse-button and hotspot events (3001..3097).
bool IsMouseEvent(std::int32_t code);

}  // namespace events
