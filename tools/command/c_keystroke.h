// TKeystrokeConfig: the keystroke tool's properties dialog: four check boxes
// for the modifiers and a drop-down list of the 79 keys.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/forms.h"

namespace tools::command {

// The dialog as declared: the boxes checked and the key chosen as given (a
// row above the table shows its last row).
platform::FormSpec KeystrokeConfigSpec(int keyIndex, std::uint8_t modifiers);

// Shows the dialog with the current values; on OK they take the user's
// choice and the result is true.
bool EditKeystroke(std::string_view caption, int& keyIndex, std::uint8_t& modifiers);

}  // namespace tools::command
