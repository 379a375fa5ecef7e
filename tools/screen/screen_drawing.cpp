#include "tools/screen/screen_drawing.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "toolwindow/cursor_ids.h"
#include "toolwindow/tool_windows.h"

namespace tools::screen {

toolwindow::TToolForm* DrawingWindow(const tool::TTool& tool) { return toolwindow::FormOf(tool); }

void PresentArea(toolwindow::TToolForm& form, const gfx::Rect& area) {
  if (!area.empty()) form.Present({area.left, area.top, area.right, area.bottom});
}

platform::Point CursorInWindow(const tool::TTool& tool) {
  platform::Point p = platform::os().screen().CursorPos();
  return {p.x - tool.ScreenRect.left, p.y - tool.ScreenRect.top};
}

void SetCursorInWindow(const tool::TTool& tool, platform::Point p) {
  platform::os().screen().SetCursorPos({tool.ScreenRect.left + p.x, tool.ScreenRect.top + p.y});
}

void SetWindowCursorId(const tool::TTool& tool, int cursorId) {
  if (toolwindow::TToolForm* form = DrawingWindow(tool))
    platform::os().windows().SetWindowCursor(form->Handle(), toolwindow::CursorFor(static_cast<std::int16_t>(cursorId)));
}

gfx::Rect SegmentArea(gfx::Point a, gfx::Point b, int width) {
  // A round pen reaches half its width around each end, and a pixel more
  // where the rounding of an odd width leans.
  const int reach = std::max(width, 1) / 2 + 2;
  return {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach + 1,
          std::max(a.y, b.y) + reach + 1};
}

gfx::Rect RestoreFromSnapshot(toolwindow::TToolForm& form, const gfx::Rect& area) {
  const gfx::Rect r = gfx::Intersect(area, form.Surface.bounds());
  if (r.empty() || form.Snapshot.size() != form.Surface.size()) return {};
  for (int y = r.top; y < r.bottom; ++y)
    std::memcpy(form.Surface.row(y) + r.left, form.Snapshot.row(y) + r.left,
                static_cast<std::size_t>(r.width()) * sizeof(gfx::Pixel));
  PresentArea(form, r);
  return r;
}

}  // namespace tools::screen
