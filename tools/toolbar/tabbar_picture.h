// The toolbar window's picture: a light panel with a thin frame, the tab
// strip (Arial 13 pixels, hot-tracking) when there are several tabs, and the
// buttons of the active tab.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/types.h"
#include "tools/toolbar/button_codes.h"
#include "tools/toolbar/toolbar_layout.h"

namespace gfx {
class FontService;
}
namespace tool {
class TTool;
}

namespace tools::toolbar {

struct ToolbarView {
  ToolbarShape shape;
  int activeTab = 0;
  std::array<std::string, GridTabs> tabNames;
  int hotTab = -1;
  std::optional<GridPlace> hot, pressed;
  // The tool on a button of the grid, or none.
  std::function<const tool::TTool*(GridPlace)> toolAt;
};

// The tabs' rectangles in window coordinates, one per visible tab (none with
// one tab): each as wide as its caption and a margin, shared out evenly when
// they would not fit.
std::vector<platform::Rect> TabRects(const ToolbarView& v, gfx::FontService& fonts);
// The picture, of the window's size.
void DrawToolbar(gfx::Bitmap& picture, const ToolbarView& v, gfx::FontService& fonts);

}  // namespace tools::toolbar
