#include "gfx/shape_spans.h"

#include <algorithm>
#include <cmath>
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

// The left half of an ellipse outline of w x h pixels: for each row, the
// first and last column it covers (relative to the box).
void TraceEllipse(int w, int h, std::vector<int>& lo, std::vector<int>& hi) {
  lo.assign(static_cast<std::size_t>(h), w);
  hi.assign(static_cast<std::size_t>(h), -1);
  auto plot = [&](long long x, long long y) {
    if (y < 0 || y >= h || x < 0 || x >= w) return;
    const std::size_t k = static_cast<std::size_t>(y);
    lo[k] = std::min(lo[k], static_cast<int>(x));
    hi[k] = std::max(hi[k], static_cast<int>(x));
  };
  const long long a = w - 1, b = h - 1, b1 = b & 1;
  long long dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
  long long err = dx + dy + b1 * a * a;
  long long x0 = 0, x1 = a, y0 = (b + 1) / 2, y1 = y0 - b1;
  const long long stepA = 8 * a * a, stepB = 8 * b * b;
  do {
    plot(x0, y0);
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
    plot(x0 - 1, y0++);
    plot(x0 - 1, y1--);
  }
}

}  // namespace

RoundShapeRows::RoundShapeRows(const Rect& box, int cornerWidth, int cornerHeight)
    : r_(box.Normalized()),
      ew_(std::clamp(cornerWidth, 0, std::max(0, r_.width()))),
      eh_(std::clamp(cornerHeight, 0, std::max(0, r_.height()))),
      sampled_(r_, ew_, eh_) {
  traced_ = !r_.empty() && r_.width() <= TracedLimit && r_.height() <= TracedLimit;
  if (traced_ && ew_ >= 2 && eh_ >= 2) TraceEllipse(ew_, eh_, lo_, hi_);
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

namespace {

struct Crossing {
  int y;
  double x;
  int dir;
};

}  // namespace

void RasterizePolygon(std::span<const PointF> pts, FillMode mode, const Rect& limit,
                      SpanCollector& out, double offset) {
  if (pts.size() < 3) return;
  std::vector<Crossing> xs;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const PointF a = pts[i];
    const PointF b = pts[(i + 1) % pts.size()];
    if (a.y == b.y) continue;
    const int dir = b.y > a.y ? 1 : -1;
    const PointF lo = dir > 0 ? a : b;
    const PointF hi = dir > 0 ? b : a;
    // Rows whose sample line y + offset falls in [lo.y, hi.y).
    double fy0 = std::ceil(lo.y - offset);
    double fy1 = std::ceil(hi.y - offset);
    fy0 = std::max(fy0, static_cast<double>(limit.top));
    fy1 = std::min(fy1, static_cast<double>(limit.bottom));
    if (fy1 <= fy0) continue;
    const double slope = (hi.x - lo.x) / (hi.y - lo.y);
    for (int y = static_cast<int>(fy0); y < static_cast<int>(fy1); ++y)
      xs.push_back({y, lo.x + (y + offset - lo.y) * slope, dir});
  }
  std::sort(xs.begin(), xs.end(), [](const Crossing& p, const Crossing& q) {
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  });
  auto toPixel = [&](double x) {
    const double v = std::ceil(x - offset);
    return static_cast<int>(std::clamp(v, static_cast<double>(limit.left),
                                       static_cast<double>(limit.right)));
  };
  std::size_t i = 0;
  while (i < xs.size()) {
    std::size_t j = i;
    while (j < xs.size() && xs[j].y == xs[i].y) ++j;
    int winding = 0;
    for (std::size_t k = i; k + 1 < j; ++k) {
      winding += mode == FillMode::Alternate ? 1 : xs[k].dir;
      const bool inside = mode == FillMode::Alternate ? (winding & 1) != 0 : winding != 0;
      if (inside) out.Add(xs[k].y, toPixel(xs[k].x), toPixel(xs[k + 1].x));
    }
    i = j;
  }
}

void RasterizePolygon(std::span<const Point> points, FillMode mode, const Rect& limit,
                      SpanCollector& out) {
  std::vector<PointF> f;
  f.reserve(points.size());
  for (const Point& p : points) f.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  RasterizePolygon(f, mode, limit, out, 0.0);
}

void RasterizeDisc(double cx, double cy, double radius, const Rect& limit, SpanCollector& out) {
  if (radius <= 0) return;
  const int y0 = static_cast<int>(std::max(std::ceil(cy - radius), static_cast<double>(limit.top)));
  const int y1 = static_cast<int>(std::min(std::ceil(cy + radius), static_cast<double>(limit.bottom)));
  for (int y = y0; y < y1; ++y) {
    const double dy = y - cy;
    const double hw = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    const double x0 = std::max(std::ceil(cx - hw), static_cast<double>(limit.left));
    const double x1 = std::min(std::ceil(cx + hw), static_cast<double>(limit.right));
    if (x1 > x0) out.Add(y, static_cast<int>(x0), static_cast<int>(x1));
  }
}

}  // namespace gfx
