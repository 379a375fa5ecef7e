// TTabBarConfig: the toolbar's properties dialog. Speed buttons change the
// counts of columns, rows and tabs and name the chosen tab; the grid shows the
// buttons of the chosen tab as the toolbar will (each a holder of the
// button's code, tools are dropped on them from the editor); below, the
// location, the options and the button size. OK is the only way out that
// keeps what was changed.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/forms.h"
#include "tools/toolbar/button_codes.h"

namespace tools::toolbar {

class TTabBarTool;

// What the dialog edits.
struct ToolbarSettings {
  int tabs = 1, rows = 1, cols = 8, activeTab = 0;
  std::array<std::string, GridTabs> names;
  std::uint8_t location = 7, buttonSize = 0;
  bool autoSelect = false, keepCursor = true;
};

// The declaration: every one of the 560 grid places is a picture named
// "btn" + its index in the block (tab * 112 + row * 14 + column), tagged with
// its code; the grid is laid out as the settings have it.
platform::FormSpec TabBarConfigSpec(const ToolbarSettings& s, int firstCode);

// Opens the dialog on the tool's block (it has its number); with OK the tool
// takes the settings and the profile is modified. Afterwards the triggers of
// the block that hold no tool are deleted.
void EditToolbar(TTabBarTool& tool);

}  // namespace tools::toolbar
