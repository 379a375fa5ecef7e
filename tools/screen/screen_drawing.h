// What the drawing screen tools (shapes, spotlight, pen) share: changed areas
// shown on their window, the pointer in window coordinates, the window's
// cursor by id, and putting part of the starting picture back.
#pragma once
#include "gfx/types.h"
#include "platform/types.h"
#include "tool/T_tool.h"
#include "toolwindow/F_toolfm.h"

namespace tools::screen {

// The tool's window while it draws, or none.
toolwindow::TToolForm* DrawingWindow(const tool::TTool& tool);
// Shows what changed in the window's picture (window coordinates).
void PresentArea(toolwindow::TToolForm& form, const gfx::Rect& area);

// The pointer, in the tool's window coordinates, and moving it there.
platform::Point CursorInWindow(const tool::TTool& tool);
void SetCursorInWindow(const tool::TTool& tool, platform::Point p);
// The pointer shown over the tool's window: an id of the screen cursor table.
void SetWindowCursorId(const tool::TTool& tool, int cursorId);

// What a line of a pen of this width from a to b may touch.
gfx::Rect SegmentArea(gfx::Point a, gfx::Point b, int width);
// Puts the starting picture back into the window's picture over an area and
// shows it; returns the area within the window.
gfx::Rect RestoreFromSnapshot(toolwindow::TToolForm& form, const gfx::Rect& area);

}  // namespace tools::screen
