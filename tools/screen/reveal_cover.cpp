#include "tools/screen/reveal_cover.h"

#include <algorithm>

#include "gfx/canvas.h"

namespace tools::screen {

platform::Rect CoveredFor(int direction, platform::Point p, int width, int height) {
  auto clampX = [&](int x) { return std::clamp(x, 0, std::max(width, 0)); };
  auto clampY = [&](int y) { return std::clamp(y, 0, std::max(height, 0)); };
  switch (direction) {
    case RevealUp: return {0, 0, width, clampY(p.y + 1)};
    case RevealLeft: return {0, 0, clampX(p.x + 1), height};
    case RevealRight: return {clampX(p.x), 0, width, height};
    default: return {0, clampY(p.y), width, height};
  }
}

platform::Point CoverStartPoint(int direction, int width, int height) {
  switch (direction) {
    case RevealUp: return {0, height};
    case RevealLeft: return {width, 0};
    default: return {0, 0};
  }
}

CoverChange CoverBand(int direction, platform::Rect before, platform::Rect after) {
  CoverChange c;
  // The moving edge, and whether the cover lies below (right of) it.
  int from = 0, to = 0;
  bool coverAfterEdge = false;
  const bool rows = direction == RevealUp || direction == RevealDown || direction > RevealRight;
  switch (direction) {
    case RevealUp: from = before.bottom, to = after.bottom; break;
    case RevealLeft: from = before.right, to = after.right; break;
    case RevealRight: from = before.left, to = after.left, coverAfterEdge = true; break;
    default: from = before.top, to = after.top, coverAfterEdge = true; break;
  }
  if (from == to) return c;
  const int lo = std::min(from, to), hi = std::max(from, to);
  c.band = rows ? platform::Rect{before.left, lo, before.right, hi} : platform::Rect{lo, before.top, hi, before.bottom};
  c.covers = coverAfterEdge ? to < from : to > from;
  return c;
}

void PaintPictureCover(gfx::Bitmap& cover, const gfx::Bitmap& picture, int fit, gfx::Color background) {
  gfx::Canvas canvas(cover);
  const int w = cover.width(), h = cover.height();
  switch (fit) {
    case FitStretch:
      canvas.setStretchMode(gfx::StretchMode::Smooth);
      canvas.StretchBlt(0, 0, w, h, picture, 0, 0, picture.width(), picture.height());
      break;
    case FitTile:
      // What tiling leaves (nothing, for an empty picture) shows the background.
      cover.Fill(background);
      canvas.Tile({0, 0, w, h}, picture);
      break;
    default:
      cover.Fill(background);
      canvas.Draw(std::max(0, (w - picture.width()) / 2), std::max(0, (h - picture.height()) / 2), picture);
      break;
  }
}

void PaintShadeCover(gfx::Bitmap& cover, const gfx::Bitmap& screen, const gfx::Bitmap& pattern) {
  gfx::Canvas canvas(cover);
  canvas.setBrush(gfx::Brush::PatternFrom(pattern));
  canvas.setTextColor(0x000000);
  canvas.setBackgroundColor(0xFFFFFF);
  canvas.BitBlt(0, 0, cover.width(), cover.height(), &screen, 0, 0, gfx::rop3::MergeCopy);
}

}  // namespace tools::screen
