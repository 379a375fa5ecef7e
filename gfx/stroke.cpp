#include "gfx/stroke.h"

#include <cstdlib>
#include <vector>

#include "gfx/wide_pen.h"

namespace gfx {

namespace {

struct DashPattern {
  const int* lengths;
  int count;
  int period;
};

// The platform's cosmetic pen styles, in pixels on and off.
DashPattern DashPatternOf(PenStyle s) {
  static constexpr int dash[] = {18, 6};
  static constexpr int dot[] = {3, 3};
  static constexpr int dashDot[] = {9, 6, 3, 6};
  static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (s) {
    case PenStyle::Dash: return {dash, 2, 24};
    case PenStyle::Dot: return {dot, 2, 6};
    case PenStyle::DashDot: return {dashDot, 4, 24};
    case PenStyle::DashDotDot: return {dashDotDot, 6, 24};
    default: return {nullptr, 0, 0};
  }
}

bool IsDash(const DashPattern& p, long long pos) {
  int k = static_cast<int>(pos % p.period);
  for (int i = 0; i < p.count; ++i) {
    if (k < p.lengths[i]) return (i % 2) == 0;
    k -= p.lengths[i];
  }
  return true;
}

void StrokeThin(std::span<const Point> pts, bool closed, PenStyle style, const Rect& limit,
                SpanCollector& ink, SpanCollector& gaps, long long& stylePos) {
  const DashPattern dp = DashPatternOf(style);
  const std::size_t segments = closed ? pts.size() : pts.size() - 1;
  for (std::size_t s = 0; s < segments; ++s) {
    const Point a = pts[s];
    const Point b = pts[(s + 1) % pts.size()];
    const long long base = stylePos;
    WalkThinLine(a, b, limit, [&](int x, int y, long long i) {
      if (!dp.lengths || IsDash(dp, base + i)) ink.Add(y, x, x + 1);
      else gaps.Add(y, x, x + 1);
    });
    stylePos += std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                         std::llabs(static_cast<long long>(b.y) - a.y));
  }
}

}  // namespace

void StrokePath(std::span<const Point> pts, bool closed, const Pen& pen, const Rect& limit,
                SpanCollector& ink, SpanCollector& gaps, long long& stylePos) {
  if (pen.style == PenStyle::Clear || pts.empty()) return;
  if (pen.width <= 1) {
    if (pts.size() >= 2) StrokeThin(pts, closed, pen.style, limit, ink, gaps, stylePos);
    return;
  }
  WidePenStroker(pen).Stroke(pts, closed, limit, ink);
}

}  // namespace gfx
