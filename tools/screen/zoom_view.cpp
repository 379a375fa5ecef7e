#include "tools/screen/zoom_view.h"

#include <algorithm>
#include <cstring>

#include "gfx/canvas.h"

namespace tools::screen {

ZoomSourceSize AutoZoomSize(int factor, int screenWidth, int screenHeight) {
  ZoomSourceSize s;
  if (factor <= 0) return s;
  s.w = screenWidth / factor;
  s.h = screenHeight / factor;
  s.hw = s.w / 2;
  s.hh = s.h / 2;
  return s;
}

ZoomSourceSize FrameZoomSize(platform::Rect frame) {
  ZoomSourceSize s;
  s.w = std::max(frame.Width(), 0);
  s.h = std::max(frame.Height(), 0);
  s.hw = s.w / 2;
  s.hh = s.h / 2;
  return s;
}

platform::Rect ZoomSource(platform::Point centre, const ZoomSourceSize& size, int screenWidth, int screenHeight) {
  // Along one axis: the span [c - half, c + half) moved inside [0, extent).
  auto inside = [](int c, int half, int extent) {
    int from = c - half;
    from = std::min(from, extent - 2 * half);
    return std::max(from, 0);
  };
  const int left = inside(centre.x, size.hw, screenWidth);
  const int top = inside(centre.y, size.hh, screenHeight);
  return {left, top, left + 2 * size.hw, top + 2 * size.hh};
}

platform::Rect ZoomCursorClip(platform::Point screenOrigin, const ZoomSourceSize& size, int screenWidth,
                              int screenHeight) {
  return {screenOrigin.x + size.hw, screenOrigin.y + size.hh, screenOrigin.x + screenWidth - size.hw + 1,
          screenOrigin.y + screenHeight - size.hh + 1};
}

platform::Point FrameCorner(platform::Rect frame, platform::Point p, bool proportional, int screenWidth,
                            int screenHeight) {
  int x = std::max(p.x, frame.left + MinFrameSize);
  int y = std::max(p.y, frame.top + MinFrameSize);
  if (proportional && screenWidth > 0 && screenHeight > 0) {
    // The frame is where the pointer is: no pixel is added, so a pointer that
    // stays put leaves the frame as it is and one that goes back shrinks it.
    long long w = x - frame.left, h = y - frame.top;
    if (h >= w * screenHeight / screenWidth)
      h = w * screenHeight / screenWidth;
    else
      w = h * screenWidth / screenHeight;
    x = frame.left + static_cast<int>(w);
    y = frame.top + static_cast<int>(h);
  }
  return {x, y};
}

void Magnify(gfx::Bitmap& into, const gfx::Bitmap& from, platform::Rect source) {
  const int dw = into.width(), dh = into.height();
  const int sw = source.Width(), sh = source.Height();
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const bool inside = source.left >= 0 && source.top >= 0 && source.right <= from.width() &&
                      source.bottom <= from.height();
  if (!inside || dw % sw != 0 || dh % sh != 0 || &into == &from) {
    gfx::Canvas canvas(into);
    canvas.setStretchMode(gfx::StretchMode::Nearest);
    canvas.StretchBlt(0, 0, dw, dh, from, source.left, source.top, sw, sh, gfx::rop3::SrcCopy);
    return;
  }
  // A whole-number factor: every source pixel k times across, every such row
  // k times down. One row is built, the others are copies of it.
  const int kx = dw / sw, ky = dh / sh;
  const std::size_t rowBytes = static_cast<std::size_t>(dw) * sizeof(gfx::Pixel);
  for (int sy = 0; sy < sh; ++sy) {
    const gfx::Pixel* s = from.row(source.top + sy) + source.left;
    gfx::Pixel* d = into.row(sy * ky);
    switch (kx) {
      case 1: std::memcpy(d, s, rowBytes); break;
      case 2:
        for (int i = 0; i < sw; ++i) d[2 * i] = d[2 * i + 1] = s[i];
        break;
      case 3:
        for (int i = 0; i < sw; ++i) d[3 * i] = d[3 * i + 1] = d[3 * i + 2] = s[i];
        break;
      case 4:
        for (int i = 0; i < sw; ++i) d[4 * i] = d[4 * i + 1] = d[4 * i + 2] = d[4 * i + 3] = s[i];
        break;
      default:
        for (int i = 0; i < sw; ++i) std::fill_n(d + static_cast<std::ptrdiff_t>(i) * kx, kx, s[i]);
        break;
    }
    for (int r = 1; r < ky; ++r) std::memcpy(into.row(sy * ky + r), d, rowBytes);
  }
}

}  // namespace tools::screen
