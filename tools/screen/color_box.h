// A colour box of the drawing tools' dialogs: a drop-down list of named
// colours (the sixteen standard ones, then the extended ones), with the
// current colour as a "Custom" row when it has no name.
#pragma once
#include <string>

#include "platform/forms.h"
#include "tool/T_tool.h"

namespace tools::screen {

platform::ControlSpec ColorBox(std::string name, tool::TColor color, platform::Rect bounds);
// The colour of the chosen row; `shown` (the colour the box was made with)
// when the custom row or nothing is chosen.
tool::TColor ColorOfRow(int row, tool::TColor shown);

}  // namespace tools::screen
