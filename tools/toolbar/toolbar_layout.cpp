#include "tools/toolbar/toolbar_layout.h"

#include <algorithm>

namespace tools::toolbar {
namespace {
constexpr int SideMargin = 4, TopMargin = 5, BottomMargin = 5, TabStripTop = 2;
}  // namespace

platform::Point ButtonOrigin(const ToolbarShape& s) {
  return {SideMargin, s.tabs > 1 ? TabStripTop + TabStripHeight + 3 : TopMargin};
}

platform::Rect WindowSize(const ToolbarShape& s) {
  platform::Point o = ButtonOrigin(s);
  return {0, 0, o.x + s.cols * s.button + SideMargin, o.y + s.rows * s.button + BottomMargin};
}

platform::Rect ButtonRect(const ToolbarShape& s, int row, int col) {
  platform::Point o = ButtonOrigin(s);
  int left = o.x + col * s.button, top = o.y + row * s.button;
  return {left, top, left + s.button, top + s.button};
}

bool ButtonAt(const ToolbarShape& s, platform::Point p, int& row, int& col) {
  platform::Point o = ButtonOrigin(s);
  if (s.button <= 0 || p.x < o.x || p.y < o.y) return false;
  int c = (p.x - o.x) / s.button, r = (p.y - o.y) / s.button;
  if (c >= s.cols || r >= s.rows) return false;
  row = r;
  col = c;
  return true;
}

platform::Rect TabStripRect(const ToolbarShape& s) {
  if (s.tabs <= 1) return {};
  platform::Rect w = WindowSize(s);
  return {1, TabStripTop, w.right - 1, TabStripTop + TabStripHeight};
}

platform::Rect PlaceToolbar(int location, const ToolbarShape& s, platform::Rect screen, platform::Point cursor,
                            platform::Rect previous) {
  const platform::Rect size = WindowSize(s);
  const int w = size.Width(), h = size.Height();
  const int centreX = screen.left + screen.Width() / 2 - w / 2;
  const int centreY = screen.top + screen.Height() / 2 - h / 2;
  platform::Point at{previous.left, previous.top};
  switch (location) {
    case TopLeft: at = {screen.left, screen.top}; break;
    case TopRight: at = {screen.right - w, screen.top}; break;
    case BottomLeft: at = {screen.left, screen.bottom - h}; break;
    case BottomRight: at = {screen.right - w, screen.bottom - h}; break;
    case TopCenter: at = {centreX, screen.top}; break;
    case Center: at = {centreX, centreY}; break;
    case BottomCenter: at = {centreX, screen.bottom - h}; break;
    case AtCursor: {
      platform::Point o = ButtonOrigin(s);
      at = {cursor.x - 16 - o.x, cursor.y - 16 - o.y};
      break;
    }
    default: break;
  }
  // Inside the screen; a window larger than the screen keeps its top-left there.
  at.x = std::max(std::min(at.x, screen.right - w), screen.left);
  at.y = std::max(std::min(at.y, screen.bottom - h), screen.top);
  return {at.x, at.y, at.x + w, at.y + h};
}

platform::Rect CursorClipRect(platform::Rect r) { return {r.left + 4, r.top + 7, r.right - 12, r.bottom - 14}; }

}  // namespace tools::toolbar
