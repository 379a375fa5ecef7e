#include "tools/toolbar/tabbar_picture.h"

#include <algorithm>

#include "gfx/canvas.h"
#include "gfx/font.h"
#include "gfx/region.h"
#include "tools/toolbar/button_face.h"

namespace tools::toolbar {
namespace {

constexpr gfx::Color Panel = gfx::Rgb(240, 240, 240);
constexpr gfx::Color Page = gfx::Rgb(252, 252, 252);
constexpr gfx::Color FrameColour = gfx::Rgb(130, 135, 144);
constexpr gfx::Color TabBorder = gfx::Rgb(172, 172, 172);
constexpr gfx::Color HotTab = gfx::Rgb(216, 234, 249);
constexpr gfx::Color TabText = gfx::Rgb(0, 0, 0);
constexpr int TabMinWidth = 24, TabPadding = 8;

gfx::Font TabFont() {
  gfx::Font f;
  f.face = "Arial";
  f.size = 13;
  f.unit = gfx::FontUnit::Pixels;
  return f;
}

void Frame(gfx::Bitmap& b, platform::Rect r, gfx::Color c) {
  b.FillRect({r.left, r.top, r.right, r.top + 1}, c);
  b.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
  b.FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
  b.FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

}  // namespace

std::vector<platform::Rect> TabRects(const ToolbarView& v, gfx::FontService& fonts) {
  std::vector<platform::Rect> rects;
  const platform::Rect strip = TabStripRect(v.shape);
  if (v.shape.tabs <= 1 || strip.Width() <= 0) return rects;
  gfx::Bitmap scratch(1, 1);
  gfx::Canvas canvas(scratch, &fonts);
  canvas.setFont(TabFont());
  std::vector<int> widths;
  int total = 0;
  for (int t = 0; t < v.shape.tabs; ++t) {
    int w = std::max(TabMinWidth, canvas.TextExtent(v.tabNames[static_cast<std::size_t>(t)]).cx + 2 * TabPadding);
    widths.push_back(w);
    total += w;
  }
  const int room = strip.Width() - 4;
  if (total > room)
    for (int t = 0; t < v.shape.tabs; ++t) widths[static_cast<std::size_t>(t)] = room * (t + 1) / v.shape.tabs - room * t / v.shape.tabs;
  int x = strip.left + 2;
  for (int w : widths) {
    rects.push_back({x, strip.top, x + w, strip.bottom});
    x += w;
  }
  return rects;
}

void DrawToolbar(gfx::Bitmap& picture, const ToolbarView& v, gfx::FontService& fonts) {
  const platform::Rect size = WindowSize(v.shape);
  if (picture.width() != size.Width() || picture.height() != size.Height()) picture.Create(size.Width(), size.Height());
  picture.Fill(Panel);
  const platform::Point origin = ButtonOrigin(v.shape);
  // The page the buttons lie on.
  platform::Rect page{2, origin.y - 2, size.right - 2, size.bottom - 2};
  if (v.shape.tabs > 1) {
    picture.FillRect({page.left, page.top, page.right, page.bottom}, Page);
    Frame(picture, page, TabBorder);
    const std::vector<platform::Rect> tabs = TabRects(v, fonts);
    gfx::Canvas canvas(picture, &fonts);
    canvas.setFont(TabFont());
    canvas.setBackgroundMode(gfx::BackgroundMode::Transparent);
    canvas.setTextColor(TabText);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      const int t = static_cast<int>(i);
      const bool active = t == v.activeTab;
      platform::Rect r = tabs[i];
      // The active tab stands up out of the strip and joins the page.
      if (!active) r.top += 2;
      picture.FillRect({r.left, r.top, r.right, active ? page.top + 1 : page.top},
                       active ? Page : t == v.hotTab ? HotTab : Panel);
      picture.FillRect({r.left, r.top, r.right, r.top + 1}, TabBorder);
      picture.FillRect({r.left, r.top, r.left + 1, page.top}, TabBorder);
      picture.FillRect({r.right - 1, r.top, r.right, page.top}, TabBorder);
      const std::string& name = v.tabNames[i];
      gfx::Size extent = canvas.TextExtent(name);
      canvas.setClip(gfx::Region::FromRect(gfx::Rect{r.left + 2, r.top, r.right - 2, page.top}));
      canvas.TextOut(r.left + std::max(2, (r.Width() - extent.cx) / 2), r.top + (page.top - r.top - extent.cy) / 2, name);
      canvas.ClearClip();
    }
  }
  for (int row = 0; row < v.shape.rows; ++row)
    for (int col = 0; col < v.shape.cols; ++col) {
      const GridPlace place{v.activeTab, row, col};
      FaceState state = v.pressed == place ? FaceState::Pressed : v.hot == place ? FaceState::Hot : FaceState::Normal;
      DrawButtonFace(picture, ButtonRect(v.shape, row, col), state, v.toolAt ? v.toolAt(place) : nullptr);
    }
  Frame(picture, size, FrameColour);
}

}  // namespace tools::toolbar
