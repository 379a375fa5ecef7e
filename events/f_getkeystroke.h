// f_getkeystroke: the small dialog (TGetKeystrokeForm) in which the user picks
// the key combination of a new keystroke event.
#pragma once
#include <cstdint>

namespace events {

// Shows the dialog modally and returns the keystroke event code of what it
// holds when it closes, however it closes: opened as it is, Win+Shift+Ctrl+Alt+0.
std::int32_t PickKeystroke();

}  // namespace events
