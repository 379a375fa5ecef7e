#include "gfx/wide_pen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace gfx {

namespace {

// The platform rounds the pen's offsets on the two sides of a segment apart:
// one side to the nearest integer (halves away from zero), the other to the
// next integer beyond (away from zero). Exact values computed as a hair less
// land on the platform's side of the step.
constexpr double Hair = 1e-9;
int Nearest(double v) {
  const int m = static_cast<int>(std::floor(std::fabs(v) + 0.5 + Hair));
  return v < 0 ? -m : m;
}
int Beyond(double v) {
  const int m = static_cast<int>(std::floor(std::fabs(v) + Hair)) + 1;
  return v < 0 ? -m : m;
}

// A segment's integer offsets, for its direction normalised to point down the
// screen (leftwards when horizontal): p and q across the segment, e1 and e2 the
// square caps' reach back from its start and on from its end.
struct SegmentOffsets {
  Point p, q, e1, e2;
  bool flipped;  // the normalised direction is the reverse of the given one
};

SegmentOffsets OffsetsOf(long long dx, long long dy, int width) {
  SegmentOffsets o{};
  o.flipped = dy < 0 || (dy == 0 && dx > 0);
  if (o.flipped) {
    dx = -dx;
    dy = -dy;
  }
  const int half = width / 2;
  if (dx == 0) {  // straight down: the pen spans w/2 to the left, the rest to the right
    o.p = {-half, 0};
    o.q = {width - half, 0};
    o.e1 = o.e2 = {0, half};
    return o;
  }
  if (dy == 0) {  // straight left
    o.p = {0, -half};
    o.q = {0, width - half};
    o.e1 = o.e2 = {-half, 0};
    return o;
  }
  const double len = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double ux = static_cast<double>(dx) * width / (2 * len);
  const double uy = static_cast<double>(dy) * width / (2 * len);
  o.p = {Nearest(-uy), Nearest(ux)};
  o.q = {Beyond(uy), Beyond(-ux)};
  o.e1 = {Nearest(ux), Nearest(uy)};
  o.e2 = {Beyond(ux), Beyond(uy)};
  return o;
}

Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Halves away from zero.
int RoundAway(double v) { return static_cast<int>(v > 0 ? v + 0.5 : v - 0.5); }

}  // namespace

// Wider pens than this are drawn this wide; no screen comes near it.
constexpr int MaxPenWidth = RoundShapeRows::TracedLimit;
// Path points are pulled into this range so that corners and the differences
// between points cannot overflow.
constexpr int PathLimit = 1 << 29;

WidePenStroker::WidePenStroker(const Pen& pen) : pen_(pen), width_(std::clamp(pen.width, 2, MaxPenWidth)) {
  const RoundShapeRows dab(Rect{0, 0, width_, width_});
  for (int y = 0; y < width_; ++y) dab_.push_back(dab.outerAt(y));
  fullTop_ = width_;
  for (int y = 0; y < width_; ++y)
    if (dab_[static_cast<std::size_t>(y)] == Span{0, width_}) {
      fullTop_ = std::min(fullTop_, y);
      fullBottom_ = y;
    }
}

void WidePenStroker::Dab(Point at, const Rect& limit, SpanRowMerger& out) {
  if (runActive_) {
    const bool along = runFirst_.y == runLast_.y && at.y == runLast_.y && std::abs(at.x - runLast_.x) == 1 &&
                       (runFirst_ == runLast_ || (at.x - runLast_.x) == (runLast_.x - runFirst_.x) / std::abs(runLast_.x - runFirst_.x));
    const bool down = runFirst_.x == runLast_.x && at.x == runLast_.x && std::abs(at.y - runLast_.y) == 1 &&
                      (runFirst_ == runLast_ || (at.y - runLast_.y) == (runLast_.y - runFirst_.y) / std::abs(runLast_.y - runFirst_.y));
    if (along || down) {
      runLast_ = at;
      return;
    }
    FlushDabs(limit, out);
  }
  runActive_ = true;
  runFirst_ = runLast_ = at;
}

void WidePenStroker::FlushDabs(const Rect& limit, SpanRowMerger& out) {
  if (!runActive_) return;
  runActive_ = false;
  const int half = width_ / 2;
  const int x0 = std::min(runFirst_.x, runLast_.x), x1 = std::max(runFirst_.x, runLast_.x);
  const int y0 = std::min(runFirst_.y, runLast_.y), y1 = std::max(runFirst_.y, runLast_.y);
  // Row Y is reached by the ellipse rows Y - y + half for the centres y in
  // y0..y1; the widest of them (the one nearest the middle) covers the others.
  const int rows0 = std::max(y0 - half, limit.top), rows1 = std::min(y1 - half + width_, limit.bottom);
  for (int y = rows0; y < rows1; ++y) {
    const int k0 = std::max(y - y1 + half, 0), k1 = std::min(y - y0 + half, width_ - 1);
    const int k = k1 < fullTop_ ? k1 : (k0 > fullBottom_ ? k0 : fullTop_);
    const Span s = dab_[static_cast<std::size_t>(k)];
    out.Add(y, std::max(x0 - half + s.x0, limit.left), std::min(x1 - half + s.x1, limit.right));
  }
}

void WidePenStroker::Segment(Point from, Point to, bool capFrom, bool capTo, const Rect& limit,
                             SpanRowMerger& out) {
  const SegmentOffsets o = OffsetsOf(static_cast<long long>(to.x) - from.x,
                                     static_cast<long long>(to.y) - from.y, width_);
  Point s = o.flipped ? to : from, t = o.flipped ? from : to;
  const bool capS = o.flipped ? capTo : capFrom, capT = o.flipped ? capFrom : capTo;
  if (capS) s = {s.x - o.e1.x, s.y - o.e1.y};
  if (capT) t = Add(t, o.e2);
  const std::array<Point, 4> quad{Add(s, o.p), Add(t, o.p), Add(t, o.q), Add(s, o.q)};
  RasterizeConvexPolygon(std::span<const Point>(quad), limit, out);
}

namespace {

// Collects the rows of a polygon rasterised once, relative to its first row.
struct RowList {
  int top = INT_MAX;
  std::vector<Span>* rows;
  void Add(int y, int x0, int x1) {
    if (top == INT_MAX) top = y;
    rows->resize(static_cast<std::size_t>(y - top + 1));
    (*rows)[static_cast<std::size_t>(y - top)] = {x0, x1};
  }
};

}  // namespace

void WidePenStroker::StepSegment(Point from, Point to, const Rect& limit, SpanRowMerger& out) {
  Step& st = steps_[to.x - from.x + 1][to.y - from.y + 1];
  if (!st.made) {
    RowList list{INT_MAX, &st.rows};
    const SegmentOffsets o = OffsetsOf(to.x - from.x, to.y - from.y, width_);
    const Point s = o.flipped ? Point{to.x - from.x, to.y - from.y} : Point{0, 0};
    const Point t = o.flipped ? Point{0, 0} : Point{to.x - from.x, to.y - from.y};
    const std::array<Point, 4> quad{Add(s, o.p), Add(t, o.p), Add(t, o.q), Add(s, o.q)};
    RasterizeConvexPolygon(std::span<const Point>(quad), Rect{-width_ - 2, -width_ - 2, width_ + 2, width_ + 2}, list);
    st.from = {0, list.top == INT_MAX ? 0 : list.top};
    st.made = true;
  }
  const int y0 = from.y + st.from.y;
  for (std::size_t k = 0; k < st.rows.size(); ++k) {
    const int y = y0 + static_cast<int>(k);
    if (y < limit.top || y >= limit.bottom) continue;
    const Span r = st.rows[k];
    out.Add(y, std::max(from.x + r.x0, limit.left), std::min(from.x + r.x1, limit.right));
  }
}

WidePenStroker::Corners WidePenStroker::CornersAt(Point from, Point to, bool atEnd) const {
  const long long dx = static_cast<long long>(to.x) - from.x, dy = static_cast<long long>(to.y) - from.y;
  SegmentOffsets o = OffsetsOf(dx, dy, width_);
  if (o.flipped) std::swap(o.p, o.q);
  Point at = atEnd ? to : from;
  // The platform takes a horizontal or vertical segment's end corners from its
  // last pixel, one step back.
  if (atEnd && (dx == 0 || dy == 0)) at = {at.x - (dx > 0) + (dx < 0), at.y - (dy > 0) + (dy < 0)};
  return {Add(at, o.p), Add(at, o.q)};
}

void WidePenStroker::Join(Point prev, Point at, Point next, const Rect& limit, SpanRowMerger& out) {
  if (pen_.join == LineJoin::Round) {
    Dab(at, limit, out);
    return;
  }
  const Corners c1 = CornersAt(prev, at, true), c2 = CornersAt(at, next, false);
  const long long d1x = static_cast<long long>(at.x) - prev.x, d1y = static_cast<long long>(at.y) - prev.y;
  const long long d2x = static_cast<long long>(next.x) - at.x, d2y = static_cast<long long>(next.y) - at.y;
  const long long turn = d1x * d2y - d1y * d2x;
  const bool turnsToA = turn < 0;
  const Point o1 = turnsToA ? c1.a : c1.b, o2 = turnsToA ? c2.a : c2.b;  // outside the turn
  const Point i1 = turnsToA ? c1.b : c1.a, i2 = turnsToA ? c2.b : c2.a;
  if (pen_.join == LineJoin::Miter && turn != 0) {
    // The outer edges extended to where they meet, unless that lies more than
    // ten half-widths from the vertex (the platform's default miter limit).
    // Cramer's rule on the two edges, each through its outer corner.
    const double det = static_cast<double>(turnsToA ? -turn : turn);
    const long long e1x = turnsToA ? d2x : d1x, e1y = turnsToA ? d2y : d1y;  // e1 turns towards e2
    const long long e2x = turnsToA ? d1x : d2x, e2y = turnsToA ? d1y : d2y;
    const Point p1 = turnsToA ? o2 : o1, p2 = turnsToA ? o1 : o2;
    const double a = static_cast<double>(p2.x * e2y - p2.y * e2x) / det;
    const double b = static_cast<double>(p1.x * e1y - p1.y * e1x) / det;
    const double mx = a * static_cast<double>(e1x) - b * static_cast<double>(e2x);
    const double my = a * static_cast<double>(e1y) - b * static_cast<double>(e2y);
    const double rx = mx - at.x, ry = my - at.y;
    if ((rx * rx + ry * ry) * 4 <= 100.0 * width_ * width_) {
      // The platform fills the figure (inner corner of the second edge, outer
      // of the first, tip, outer of the second, inner of the first) even-odd;
      // where it crosses itself a sliver stays out, so the order matters.
      const Point tip{RoundAway(mx), RoundAway(my)};
      const std::array<Point, 5> miter{turnsToA ? c1.b : c2.a, p1, tip, p2, turnsToA ? c2.b : c1.a};
      RasterizePolygon(miter, FillMode::Alternate, limit, out, &scratch_);
      return;
    }
  }
  const std::array<Point, 4> bevel{o1, o2, i1, i2};
  RasterizePolygon(bevel, FillMode::Winding, limit, out, &scratch_);
}

void WidePenStroker::Stroke(std::span<const Point> pts, bool closed, const Rect& limit, SpanCollector& collector) {
  if (limit.empty()) return;
  SpanRowMerger out(limit, collector);
  path_.clear();
  for (const Point& q : pts) {
    const Point p{std::clamp(q.x, -PathLimit, PathLimit), std::clamp(q.y, -PathLimit, PathLimit)};
    if (path_.empty() || path_.back() != p) path_.push_back(p);
  }
  if (closed && path_.size() > 1 && path_.front() == path_.back()) path_.pop_back();
  const std::size_t n = path_.size();
  if (n == 0) return;
  if (n == 1) {
    // A lone point: the round cap of an open path, the round join of a closed one.
    if (closed ? pen_.join == LineJoin::Round : pen_.cap == LineCap::Round) Dab(path_[0], limit, out);
    FlushDabs(limit, out);
    return;
  }
  const bool square = !closed && pen_.cap == LineCap::Square;
  const std::size_t segments = closed ? n : n - 1;
  // A step of one pixel straight across or down between two of the pen's own
  // ellipses lies inside them (the ellipse's middle row and column are full):
  // outlines traced pixel by pixel are mostly such steps.
  const bool roundJoins = pen_.join == LineJoin::Round, roundCaps = closed || pen_.cap == LineCap::Round;
  for (std::size_t s = 0; s < segments; ++s) {
    const Point a = path_[s], b = path_[(s + 1) % n];
    const bool dabbed = roundJoins && (roundCaps || (s > 0 && s + 1 < segments));
    const long long adx = std::llabs(static_cast<long long>(a.x) - b.x), ady = std::llabs(static_cast<long long>(a.y) - b.y);
    if (dabbed && adx + ady == 1) continue;
    const bool capA = square && s == 0, capB = square && s == segments - 1;
    if (adx <= 1 && ady <= 1 && !capA && !capB) StepSegment(a, b, limit, out);
    else Segment(a, b, capA, capB, limit, out);
  }
  if (!closed && pen_.cap == LineCap::Round) {
    Dab(path_.front(), limit, out);
    Dab(path_.back(), limit, out);
  }
  for (std::size_t v = closed ? 0 : 1; v < (closed ? n : n - 1); ++v)
    Join(path_[(v + n - 1) % n], path_[v], path_[(v + 1) % n], limit, out);
  FlushDabs(limit, out);
}

}  // namespace gfx
