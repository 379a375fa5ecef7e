// Where things lie on the floating toolbar: its size from the counts and the
// button size, the buttons and tabs inside it, its place on the screen by its
// location setting, and the rectangle the cursor is held in. Pure arithmetic.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "tools/toolbar/button_codes.h"

namespace tools::toolbar {

// The location setting, in the order of the dialog's list.
enum Location : std::uint8_t {
  TopLeft = 0, TopRight, BottomLeft, BottomRight, TopCenter, Center, BottomCenter, AtCursor, LocationCount
};

inline constexpr int TabStripHeight = 20;
// Button edge in pixels for the button size setting 0, 1, 2 (small, medium, large).
constexpr int ButtonPixels(int buttonSize) { return buttonSize == 2 ? 64 : buttonSize == 1 ? 48 : 32; }

// What a toolbar shows: visible tabs, rows and columns and the button edge.
struct ToolbarShape {
  int tabs = 1, rows = 1, cols = 8;
  int button = 32;
};

// The window's size (it has no frame): the buttons with 4 pixels beside them,
// 5 above and below, and the tab strip over them when there are several tabs.
platform::Rect WindowSize(const ToolbarShape& s);  // at (0, 0)
// Top-left of button row 0, column 0, in window coordinates.
platform::Point ButtonOrigin(const ToolbarShape& s);
platform::Rect ButtonRect(const ToolbarShape& s, int row, int col);
// The button of the visible grid under a window point, if any.
bool ButtonAt(const ToolbarShape& s, platform::Point p, int& row, int& col);
// The tab strip (empty with one tab).
platform::Rect TabStripRect(const ToolbarShape& s);

// The window's place on `screen` by location: a corner, an edge's middle, the
// centre, or with the first button's top-left 16 pixels up and left of the
// cursor; any other location keeps `previous`. Then pushed inside the screen.
platform::Rect PlaceToolbar(int location, const ToolbarShape& s, platform::Rect screen, platform::Point cursor,
                            platform::Rect previous);
// The cursor is held in the window less 4 pixels on the left, 7 on top, 12
// on the right and 14 at the bottom.
platform::Rect CursorClipRect(platform::Rect window);

}  // namespace tools::toolbar
