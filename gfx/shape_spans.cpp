#include "gfx/shape_spans.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace gfx {

EllipseRows::EllipseRows(const Rect& r) : r_(r.Normalized()) {
  a_ = r_.width() / 2.0;
  b_ = r_.height() / 2.0;
}

Span EllipseRows::at(int y) const {
  if (r_.empty() || y < r_.top || y >= r_.bottom) return {};
  const long long cx2 = static_cast<long long>(r_.left) + r_.right;
  const long long cy2 = static_cast<long long>(r_.top) + r_.bottom;
  const double dy = (y + 0.5) - cy2 / 2.0;
  if (std::fabs(dy) <= 0.5) return {r_.left, r_.right};
  const double t = 1.0 - (dy / b_) * (dy / b_);
  const double hw = t > 0 ? a_ * std::sqrt(t) : 0.0;
  long long x0 = static_cast<long long>(std::ceil(cx2 / 2.0 - hw - 0.5));
  long long x1 = cx2 - x0;  // mirror image of x0, so both halves match exactly
  if (x1 <= x0) {
    x0 = (cx2 - 1) >> 1;
    x1 = cx2 - x0;
  }
  return {static_cast<int>(std::max<long long>(x0, r_.left)),
          static_cast<int>(std::min<long long>(x1, r_.right))};
}

RoundRectRows::RoundRectRows(const Rect& r, int cornerWidth, int cornerHeight)
    : r_(r.Normalized()),
      ew_(std::clamp(cornerWidth, 0, std::max(0, r_.width()))),
      eh_(std::clamp(cornerHeight, 0, std::max(0, r_.height()))),
      corner_(Rect{r_.left, r_.top, r_.left + ew_, r_.top + eh_}) {}

Span RoundRectRows::at(int y) const {
  if (r_.empty() || y < r_.top || y >= r_.bottom) return {};
  if (ew_ < 2 || eh_ < 2) return {r_.left, r_.right};
  const int half = eh_ / 2;
  int cy = 0;
  if (y < r_.top + half) cy = y;
  else if (y >= r_.bottom - half) cy = y - (r_.height() - eh_);
  else return {r_.left, r_.right};
  const Span s = corner_.at(cy);
  return {s.x0, s.x1 + (r_.width() - ew_)};
}

namespace {

// The upper-left quarter of an ellipse outline of w x h pixels, in the order the
// walk visits it: from the left end of the upper middle row up to the top row.
std::vector<Point> TraceQuarter(int w, int h) {
  std::vector<Point> arc;
  auto plot = [&](long long x, long long y) {
    if (y < 0 || y >= h || x < 0 || x >= w) return;
    const Point p{static_cast<int>(x), static_cast<int>(y)};
    if (arc.empty() || arc.back() != p) arc.push_back(p);
  };
  const long long a = w - 1, b = h - 1, b1 = b & 1;
  long long dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
  long long err = dx + dy + b1 * a * a;
  long long x0 = 0, x1 = a, y0 = (b + 1) / 2, y1 = y0 - b1;
  const long long stepA = 8 * a * a, stepB = 8 * b * b;
  do {
    plot(x0, y1);
    const long long e2 = 2 * err;
    if (e2 <= dy) {
      ++y0;
      --y1;
      err += dy += stepA;
    }
    if (e2 >= dx) {
      ++x0;
      --x1;
      err += dx += stepB;
    }
  } while (x0 <= x1);
  // Very flat ellipses stop early: finish the tips.
  while (y0 - y1 < b) {
    plot(x0 - 1, y1--);
    ++y0;
  }
  return arc;
}

}  // namespace

RoundShapeRows::RoundShapeRows(const Rect& box, int cornerWidth, int cornerHeight)
    : r_(box.Normalized()),
      ew_(std::clamp(cornerWidth, 0, std::max(0, r_.width()))),
      eh_(std::clamp(cornerHeight, 0, std::max(0, r_.height()))),
      sampled_(r_, ew_, eh_) {
  traced_ = !r_.empty() && r_.width() <= TracedLimit && r_.height() <= TracedLimit;
  if (!traced_ || ew_ < 2 || eh_ < 2) return;
  arc_ = TraceQuarter(ew_, eh_);
  // The quarter covers the upper half of the corner rows; per row, the first and
  // last column of its run.
  lo_.assign(static_cast<std::size_t>(eh_), ew_);
  hi_.assign(static_cast<std::size_t>(eh_), -1);
  for (const Point& p : arc_) {
    const std::size_t k = static_cast<std::size_t>(p.y);
    lo_[k] = std::min(lo_[k], p.x);
    hi_[k] = std::max(hi_[k], p.x);
    const std::size_t m = static_cast<std::size_t>(eh_ - 1 - p.y);  // the mirrored lower row
    lo_[m] = std::min(lo_[m], p.x);
    hi_[m] = std::max(hi_[m], p.x);
  }
}

RingRow RoundShapeRows::at(int y) const {
  if (r_.empty() || y < r_.top || y >= r_.bottom) return {};
  if (!traced_) {
    const Span o = sampled_.at(y);
    return {o, InteriorAt(sampled_, y)};
  }
  const int w = r_.width(), h = r_.height(), rel = y - r_.top;
  int lo = 0, hi = 0;  // the left outline run of this row
  if (rel == 0 || rel == h - 1) {
    hi = w - 1;  // top and bottom edges, unless a corner bends them
  }
  if (ew_ >= 2 && eh_ >= 2) {
    int k = -1;
    if (rel <= (eh_ - 1) / 2) k = rel;
    else if (rel >= h - eh_ + eh_ / 2) k = rel - (h - eh_);
    if (k >= 0 && hi_[static_cast<std::size_t>(k)] >= 0) {
      lo = lo_[static_cast<std::size_t>(k)];
      hi = hi_[static_cast<std::size_t>(k)];
      // On the top and bottom rows the straight edge joins the corners.
      if ((rel == 0 || rel == h - 1) && ew_ < w) hi = std::max(hi, (w - 1) / 2);
    }
  }
  const Span outer{r_.left + lo, r_.left + w - lo};
  const Span inner{r_.left + hi + 1, r_.left + w - 1 - hi};
  return {outer, inner.x1 > inner.x0 ? inner : Span{}};
}

std::vector<Point> RoundShapeRows::OutlinePath() const {
  std::vector<Point> path;
  if (r_.empty() || !traced_) return path;
  // Consecutive points are neighbours; the straight edges between the corner
  // arcs are filled in pixel by pixel.
  auto add = [&path](Point p) {
    if (!path.empty()) {
      Point q = path.back();
      if (q == p) return;
      while (std::abs(p.x - q.x) > 1 || std::abs(p.y - q.y) > 1) {
        q = {q.x + (p.x > q.x) - (p.x < q.x), q.y + (p.y > q.y) - (p.y < q.y)};
        path.push_back(q);
      }
    }
    path.push_back(p);
  };
  const int l = r_.left, t = r_.top, right = r_.right - 1, bottom = r_.bottom - 1;
  if (arc_.empty()) {
    add({right, t});
    add({l, t});
    add({l, bottom});
    add({right, bottom});
  } else {
    const int xr = l + r_.width() - 1, yb = t + r_.height() - 1;  // the mirror lines
    for (const Point& p : arc_) add({xr - p.x, t + p.y});
    for (auto it = arc_.rbegin(); it != arc_.rend(); ++it) add({l + it->x, t + it->y});
    for (const Point& p : arc_) add({l + p.x, yb - p.y});
    for (auto it = arc_.rbegin(); it != arc_.rend(); ++it) add({xr - it->x, yb - it->y});
  }
  add(path.front());
  if (path.size() > 1 && path.back() == path.front()) path.pop_back();
  return path;
}

SpanRowMerger::SpanRowMerger(const Rect& limit, SpanCollector& out)
    : top_(limit.top), pending_(static_cast<std::size_t>(std::max(0, limit.height()))), out_(out) {}

SpanRowMerger::~SpanRowMerger() {
  for (std::size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i].x1 > pending_[i].x0) out_.Add(top_ + static_cast<int>(i), pending_[i].x0, pending_[i].x1);
}

template <class Out>
void RasterizePolygon(std::span<const Point> pts, FillMode mode, const Rect& limit, Out& out,
                      std::vector<PolygonCrossing>* scratch) {
  if (pts.size() < 3 || limit.empty()) return;
  std::vector<PolygonCrossing> own;
  std::vector<PolygonCrossing>& xs = scratch ? *scratch : own;
  xs.clear();
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point a = pts[i];
    const Point b = pts[(i + 1) % pts.size()];
    if (a.y == b.y) continue;
    const int dir = b.y > a.y ? 1 : -1;
    const Point lo = dir > 0 ? a : b;
    const Point hi = dir > 0 ? b : a;
    // Rows y with lo.y <= y < hi.y.
    const int y0 = std::max(lo.y, limit.top), y1 = std::min(hi.y, limit.bottom);
    const long long dx = static_cast<long long>(hi.x) - lo.x, dy = static_cast<long long>(hi.y) - lo.y;
    for (int y = y0; y < y1; ++y) {
      const long long x = lo.x + CeilDiv((static_cast<long long>(y) - lo.y) * dx, dy);
      xs.push_back({y, static_cast<int>(std::clamp<long long>(x, limit.left, limit.right)), dir});
    }
  }
  std::sort(xs.begin(), xs.end(), [](const PolygonCrossing& p, const PolygonCrossing& q) {
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  });
  std::size_t i = 0;
  while (i < xs.size()) {
    std::size_t j = i;
    while (j < xs.size() && xs[j].y == xs[i].y) ++j;
    int winding = 0;
    for (std::size_t k = i; k + 1 < j; ++k) {
      winding += mode == FillMode::Alternate ? 1 : xs[k].dir;
      const bool inside = mode == FillMode::Alternate ? (winding & 1) != 0 : winding != 0;
      if (inside) out.Add(xs[k].y, xs[k].x, xs[k + 1].x);
    }
    i = j;
  }
}

template void RasterizePolygon(std::span<const Point>, FillMode, const Rect&, SpanCollector&,
                               std::vector<PolygonCrossing>*);
template void RasterizePolygon(std::span<const Point>, FillMode, const Rect&, SpanRowMerger&,
                               std::vector<PolygonCrossing>*);

}  // namespace gfx
