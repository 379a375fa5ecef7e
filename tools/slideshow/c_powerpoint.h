// TPowerpointConfig: the slide-show tool's properties dialog: the command from
// a drop-down list and, for "Jump to slide" only, the slide number (1..999)
// and whether the slide's animation starts again.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/forms.h"

namespace tools::slideshow {

platform::FormSpec PowerpointConfigSpec(std::uint8_t command, int slideNum, bool resetAnimation);

// Shows the dialog with the current values; on OK they take the user's and
// the result is true. A slide number typed outside 1..999 is brought into it;
// one that is no number leaves the number as it was.
bool EditSlideCommand(std::string_view caption, std::uint8_t& command, int& slideNum, bool& resetAnimation);

}  // namespace tools::slideshow
