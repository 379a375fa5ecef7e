// Row-by-row coverage of the filled shapes: ellipses, rounded rectangles,
// polygons and pen discs. Regions, shape fills and pen outlines all come from
// these, so a clip region of an ellipse matches the ellipse drawn in it.
#pragma once

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "gfx/region.h"
#include "gfx/types.h"

namespace gfx {

// No shape is rasterised beyond this box; bitmaps are far smaller, so only
// absurd coordinates are affected, and they then cost nothing.
inline constexpr Rect ShapeLimit{-(1 << 16), -(1 << 16), 1 << 16, 1 << 16};

// Shape coordinates are pulled into this range first so that widths, pen
// offsets and corner sizes cannot overflow; far beyond any bitmap either way.
inline constexpr int CoordLimit = 1 << 29;
[[nodiscard]] constexpr int ClampCoord(int v) { return std::clamp(v, -CoordLimit, CoordLimit); }
[[nodiscard]] constexpr Rect ClampRect(const Rect& r) {
  return {ClampCoord(r.left), ClampCoord(r.top), ClampCoord(r.right), ClampCoord(r.bottom)};
}

// One span per row: pixels whose centres lie in the ellipse inscribed in r. The
// rows through the middle always reach the left and right edges and every row
// holds at least the centre pixel(s), so the shape touches all four sides of r
// even when it is very flat or very thin. Symmetric in both axes by construction.
class EllipseRows {
 public:
  explicit EllipseRows(const Rect& r);
  [[nodiscard]] Span at(int y) const;

 private:
  Rect r_;
  double a_ = 0, b_ = 0;
};

class RoundRectRows {
 public:
  RoundRectRows(const Rect& r, int cornerWidth, int cornerHeight);
  [[nodiscard]] Span at(int y) const;

 private:
  Rect r_;
  int ew_ = 0, eh_ = 0;
  EllipseRows corner_;
};

// The platform's ellipse and rounded rectangle as drawn: the outline runs
// through the centres of the box's edge pixels, traced by an integer midpoint
// walk (A. Zingl's rasterizing algorithm for ellipses), so it is 8-connected,
// one pixel thick, and the rounded rectangle's corners are quarters of the same
// ellipse. Per row: the whole shape (outer) and what the outline leaves inside
// (inner). Boxes larger than TracedLimit fall back to the sampled ellipse; no
// screen comes near that size.
struct RingRow {
  Span outer;
  Span inner;
};

class RoundShapeRows {
 public:
  static constexpr int TracedLimit = 1 << 15;
  // An ellipse is the rounded rectangle whose corners are the whole box.
  explicit RoundShapeRows(const Rect& box) : RoundShapeRows(box, box.width(), box.height()) {}
  RoundShapeRows(const Rect& box, int cornerWidth, int cornerHeight);
  [[nodiscard]] RingRow at(int y) const;
  [[nodiscard]] Span outerAt(int y) const { return at(y).outer; }
  [[nodiscard]] bool traced() const { return traced_; }
  // The outline pixels in the order the platform runs along them (traced boxes
  // only): against the clock, from the lowest pixel of the top-right corner's
  // arc on the right edge (the upper middle row of an ellipse; the top-right
  // pixel of a box without corners). Each pixel once; the path closes back to
  // its first pixel.
  [[nodiscard]] std::vector<Point> OutlinePath() const;

 private:
  Rect r_;
  int ew_ = 0, eh_ = 0;
  bool traced_ = false;
  std::vector<Point> arc_;    // the top-left corner's quarter, from its middle row up
  std::vector<int> lo_, hi_;  // the left part of the corner outline, per corner row
  RoundRectRows sampled_;
};

// Pixels of a one-span-per-row shape whose four neighbours are all inside it:
// the shape minus its one-pixel boundary ring.
template <class Rows>
[[nodiscard]] Span InteriorAt(const Rows& rows, int y) {
  const Span m = rows.at(y), u = rows.at(y - 1), d = rows.at(y + 1);
  if (m.x1 <= m.x0 || u.x1 <= u.x0 || d.x1 <= d.x0) return {};
  const int x0 = std::max({m.x0 + 1, u.x0, d.x0});
  const int x1 = std::min({m.x1 - 1, u.x1, d.x1});
  return x1 > x0 ? Span{x0, x1} : Span{};
}

// Fills by the fill mode as the platform does: each pixel sampled at its own
// integer coordinates, a point on a left or top edge inside, one on a right or
// bottom edge not. Exact integer arithmetic, so a vertex or an edge through a
// pixel decides alike everywhere. Only rows and columns inside limit. scratch,
// if given, is reused between calls (strokes fill thousands of small polygons).
struct PolygonCrossing {
  int y;
  int x;  // the first pixel at or right of the crossing
  int dir;
};
template <class Out>
void RasterizePolygon(std::span<const Point> points, FillMode mode, const Rect& limit, Out& out,
                      std::vector<PolygonCrossing>* scratch = nullptr);

// Passes spans on to a SpanCollector, uniting on the way each row's new span
// with the last one of that row when they overlap or touch: the pieces of a
// stroke follow each other along the path, so a row's span mostly just grows
// and the collector sorts far fewer. Rows outside limit are dropped.
class SpanRowMerger {
 public:
  SpanRowMerger(const Rect& limit, SpanCollector& out);
  ~SpanRowMerger();
  SpanRowMerger(const SpanRowMerger&) = delete;
  SpanRowMerger& operator=(const SpanRowMerger&) = delete;
  void Add(int y, int x0, int x1) {
    if (x1 <= x0 || y < top_ || y >= top_ + static_cast<int>(pending_.size())) return;
    Span& p = pending_[static_cast<std::size_t>(y - top_)];
    if (p.x1 > p.x0 && x0 <= p.x1 && x1 >= p.x0) {
      p.x0 = std::min(p.x0, x0);
      p.x1 = std::max(p.x1, x1);
      return;
    }
    if (p.x1 > p.x0) out_.Add(y, p.x0, p.x1);
    p = {x0, x1};
  }

 private:
  int top_;
  std::vector<Span> pending_;
  SpanCollector& out_;
};

// The same rule for a convex polygon (any fill mode gives the same): one span a
// row, found without sorting. For a polygon that is not convex the result is
// the span between its outermost crossings.
template <class Out>
void RasterizeConvexPolygon(std::span<const Point> points, const Rect& limit, Out& out);

// ceil(n / d) for d > 0.
[[nodiscard]] constexpr long long CeilDiv(long long n, long long d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

template <class Out>
void RasterizeConvexPolygon(std::span<const Point> pts, const Rect& limit, Out& out) {
  if (pts.size() < 3 || limit.empty()) return;
  int top = pts[0].y, bottom = pts[0].y;
  for (const Point& p : pts) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(top, limit.top), y1 = std::min(bottom, limit.bottom);
  for (int y = y0; y < y1; ++y) {
    long long lo = LLONG_MAX, hi = LLONG_MIN;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Point a = pts[i], b = pts[(i + 1) % pts.size()];
      if (a.y == b.y) continue;
      const Point u = a.y < b.y ? a : b, v = a.y < b.y ? b : a;
      if (y < u.y || y >= v.y) continue;
      const long long x = u.x + CeilDiv((static_cast<long long>(y) - u.y) * (static_cast<long long>(v.x) - u.x),
                                        static_cast<long long>(v.y) - u.y);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    if (hi > lo)
      out.Add(y, static_cast<int>(std::max<long long>(lo, limit.left)),
              static_cast<int>(std::min<long long>(hi, limit.right)));
  }
}

}  // namespace gfx
