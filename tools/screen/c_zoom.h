// TZoomConfig: the zoom's properties dialog: the style (the zoom window with
// its proportional frame, or auto zoom 2x, 3x, 4x) and the options (panning,
// auto zoom at once).
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/forms.h"

namespace tools::screen {

// The dialog as declared, showing the values given.
platform::FormSpec ZoomConfigSpec(std::uint8_t style, bool proportional, bool panEnabled, bool zoomAtOnce);

// Shows the dialog with the current values; on OK they take the user's
// choice and the result is true.
bool EditZoom(std::string_view caption, std::uint8_t& style, bool& proportional, bool& panEnabled, bool& zoomAtOnce);

}  // namespace tools::screen
