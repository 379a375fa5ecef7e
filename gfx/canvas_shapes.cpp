#include <algorithm>
#include <climits>
#include <vector>

#include "gfx/canvas_paint.h"
#include "gfx/shape_spans.h"

namespace gfx {

namespace {

// How far a pen of width w reaches to the left/top (lo) and to the right/bottom
// (hi) of the pixel its path runs through; even widths lean to the top-left.
struct PenReach {
  int w, lo, hi;
};

PenReach ReachOf(const Pen& p) {
  const int w = std::clamp(p.width, 1, 1 << 24);
  return {w, w / 2, (w - 1) / 2};
}

// The box the pen's path runs along: the bounding box itself, or for an
// inside-frame pen the box pulled in so that the whole outline stays within.
Rect PathBox(const Rect& r, const Pen& p, const PenReach& k) {
  if (p.style != PenStyle::InsideFrame || k.w <= 1) return r;
  return {r.left + k.lo, r.top + k.lo, r.right - k.hi, r.bottom - k.hi};
}

// The pixels a path box's outline runs through, as a box: an inside-frame box
// pulled in past itself still has its path on the pixels between its edges
// (the platform draws a pen wider than the shape as the pen's own blob).
Rect PathPixels(const Rect& box) {
  return {std::min(box.left, box.right - 1), std::min(box.top, box.bottom - 1), std::max(box.left, box.right - 1) + 1,
          std::max(box.top, box.bottom - 1) + 1};
}

bool IsStyled(const Pen& p) {
  return p.width <= 1 && p.style != PenStyle::Solid && p.style != PenStyle::InsideFrame &&
         p.style != PenStyle::Clear;
}

// Outline band and inside of a shape given as one span per row: the band is the
// outer shape less the interior of the inner one, the inside is that interior.
template <class Rows>
void BandAndInside(const Rows& outer, const Rect& outerBox, const Rows& inner, const Rect& lim,
                   SpanCollector& band, SpanCollector& inside) {
  const Rect rows = Intersect(outerBox, lim);
  for (int y = rows.top; y < rows.bottom; ++y) {
    const Span o = outer.at(y);
    const Span in = InteriorAt(inner, y);
    if (in.x1 > in.x0) {
      band.Add(y, std::max(o.x0, lim.left), std::min(in.x0, lim.right));
      band.Add(y, std::max(in.x1, lim.left), std::min(o.x1, lim.right));
      inside.Add(y, std::max(in.x0, lim.left), std::min(in.x1, lim.right));
    } else {
      band.Add(y, std::max(o.x0, lim.left), std::min(o.x1, lim.right));
    }
  }
}

template <class Rows>
void FillRows(const Rows& rows, const Rect& box, const Rect& lim, SpanCollector& out) {
  const Rect r = Intersect(box, lim);
  for (int y = r.top; y < r.bottom; ++y) {
    const Span s = rows.at(y);
    out.Add(y, std::max(s.x0, lim.left), std::min(s.x1, lim.right));
  }
}

// A box too large to trace: the outline band between the sampled shape grown
// by the pen's reach and the one shrunk by it.
template <class Make>
void DrawSampledRoundShape(Canvas& c, const Rect& box, const PenReach& k, Make make) {
  const Rect lim = CanvasPainter::Limit(c);
  const Pen& pen = c.state().pen;
  SpanCollector band, inside;
  const Ink brush = CanvasPainter::BrushInk(c, c.state().brush);
  if (pen.style == PenStyle::Clear) {
    FillRows(make(box, 0), box, lim, inside);
    CanvasPainter::Paint(c, inside.Build(), brush, c.state().rop2);
    return;
  }
  const Rect outerBox{box.left - k.lo, box.top - k.lo, box.right + k.hi, box.bottom + k.hi};
  const Rect innerBox{box.left + k.hi, box.top + k.hi, box.right - k.lo, box.bottom - k.lo};
  BandAndInside(make(outerBox, k.w - 1), outerBox, make(innerBox, 1 - k.w), lim, band, inside);
  CanvasPainter::Paint(c, inside.Build(), brush, c.state().rop2);
  CanvasPainter::Paint(c, band.Build(), CanvasPainter::PenInk(c, pen.color), c.state().rop2);
}

}  // namespace

void Canvas::Rectangle(int l, int t, int r, int b) {
  const Rect n = ClampRect(Rect{l, t, r, b}).Normalized();
  const Rect lim = CanvasPainter::Limit(*this);
  const Ink brush = CanvasPainter::BrushInk(*this, s_.brush);
  SpanCollector inside;
  if (s_.pen.style == PenStyle::Clear) {
    // Without a pen the platform fills one pixel less in width and height.
    inside.AddRect(Intersect(Rect{n.left, n.top, n.right - 1, n.bottom - 1}, lim));
    CanvasPainter::Paint(*this, inside.Build(), brush, s_.rop2);
    return;
  }
  const PenReach k = ReachOf(s_.pen);
  const Rect box = PathBox(n, s_.pen, k);
  // The platform's path: from the top-right corner against the clock, which
  // decides where a dash pattern starts and how a wide pen's corners are joined.
  const Rect p = PathPixels(box);
  const Point path[4] = {{p.right - 1, p.top}, {p.left, p.top}, {p.left, p.bottom - 1}, {p.right - 1, p.bottom - 1}};
  if (k.w > 1) {
    const CanvasPainter::Stroke outline = CanvasPainter::StrokeCoverage(*this, path, true);
    inside.AddRect(Intersect(Rect{box.left, box.top, box.right - 1, box.bottom - 1}, lim));
    CanvasPainter::Paint(*this, inside.Build().Subtracted(outline.ink), brush, s_.rop2);
    CanvasPainter::PaintStroke(*this, outline);
    return;
  }
  if (box.empty()) return;
  inside.AddRect(Intersect(Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, lim));
  const Region in = inside.Build();
  CanvasPainter::Paint(*this, in, brush, s_.rop2);
  if (IsStyled(s_.pen)) {
    CanvasPainter::PaintStroke(*this, CanvasPainter::StrokeCoverage(*this, path, true));
    return;
  }
  SpanCollector band;
  band.AddRect(Intersect(box, lim));
  CanvasPainter::Paint(*this, band.Build().Subtracted(in), CanvasPainter::PenInk(*this, s_.pen.color),
                       s_.rop2);
}

namespace {

// Ellipses and rounded rectangles: the platform runs the pen along the traced
// outline pixel by pixel; a one-pixel solid pen covers exactly that outline, a
// styled one dashes along it, a wide one is that path stroked with the pen.
// The brush fills what the outline leaves inside (pen-less: outline and inside).
// Boxes too large to trace fall back to the sampled shape; no screen comes near.
template <class Make>
void DrawRoundShape(Canvas& c, const Rect& n, int ew, int eh, Make make) {
  const Rect lim = CanvasPainter::Limit(c);
  const Ink brush = CanvasPainter::BrushInk(c, c.state().brush);
  const Pen& pen = c.state().pen;
  const Rop2 mix = c.state().rop2;
  const PenReach k = ReachOf(pen);
  const Rect box = pen.style == PenStyle::Clear || k.w <= 1 ? n : PathPixels(PathBox(n, pen, k));
  if (box.empty()) return;
  const RoundShapeRows shape(box, ew, eh);
  if (!shape.traced()) {
    DrawSampledRoundShape(c, box, k, make);
    return;
  }
  SpanCollector band, inside;
  const Rect rows = Intersect(box, lim);
  if (pen.style == PenStyle::Clear || k.w > 1) {
    for (int y = rows.top; y < rows.bottom; ++y) {
      const Span s = shape.outerAt(y);
      inside.Add(y, std::max(s.x0, lim.left), std::min(s.x1, lim.right));
    }
    if (pen.style == PenStyle::Clear) {
      CanvasPainter::Paint(c, inside.Build(), brush, mix);
      return;
    }
    const std::vector<Point> path = shape.OutlinePath();
    const CanvasPainter::Stroke outline = CanvasPainter::StrokeCoverage(c, path, true);
    CanvasPainter::Paint(c, inside.Build().Subtracted(outline.ink), brush, mix);
    CanvasPainter::PaintStroke(c, outline);
    return;
  }
  // A one-pixel pen draws over the brush: the platform fills the whole traced
  // shape first, so a styled pen's gaps show the brush when transparent, and a
  // mix like XOR meets the outline pixels twice.
  for (int y = rows.top; y < rows.bottom; ++y) {
    const RingRow ring = shape.at(y);
    inside.Add(y, std::max(ring.outer.x0, lim.left), std::min(ring.outer.x1, lim.right));
    const int split = ring.inner.x1 > ring.inner.x0 ? ring.inner.x0 : ring.outer.x1;
    band.Add(y, std::max(ring.outer.x0, lim.left), std::min(split, lim.right));
    if (ring.inner.x1 > ring.inner.x0)
      band.Add(y, std::max(ring.inner.x1, lim.left), std::min(ring.outer.x1, lim.right));
  }
  CanvasPainter::Paint(c, inside.Build(), brush, mix);
  if (IsStyled(pen)) {
    const std::vector<Point> path = shape.OutlinePath();
    CanvasPainter::PaintStroke(c, CanvasPainter::StrokeCoverage(c, path, true));
    return;
  }
  CanvasPainter::Paint(c, band.Build(), CanvasPainter::PenInk(c, pen.color), mix);
}

}  // namespace

namespace {

// The platform draws an ellipse or rounded rectangle whose corner is at most two
// pixels across or high (after an inside-frame pen has pulled the box in) as a
// plain rectangle, pen and brush alike.
bool DrawnAsRectangle(const Canvas& c, const Rect& n, int ew, int eh) {
  const Pen& pen = c.state().pen;
  const Rect p = PathBox(n, pen, ReachOf(pen));
  return std::min(p.width(), ew) <= 2 || std::min(p.height(), eh) <= 2;
}

// Corner sizes count by their size, as the platform takes them.
int CornerSize(int v) { return v < 0 ? (v == INT_MIN ? INT_MAX : -v) : v; }

}  // namespace

void Canvas::Ellipse(int l, int t, int r, int b) {
  const Rect n = ClampRect(Rect{l, t, r, b}).Normalized();
  if (n.empty()) return;
  if (DrawnAsRectangle(*this, n, n.width(), n.height())) {
    Rectangle(n.left, n.top, n.right, n.bottom);
    return;
  }
  DrawRoundShape(*this, n, n.width(), n.height(), [](const Rect& box, int) { return EllipseRows(box); });
}

void Canvas::RoundRect(int l, int t, int r, int b, int cornerWidth, int cornerHeight) {
  const int ew = CornerSize(cornerWidth), eh = CornerSize(cornerHeight);
  const Rect n = ClampRect(Rect{l, t, r, b}).Normalized();
  if (n.empty()) return;
  if (DrawnAsRectangle(*this, n, ew, eh)) {
    Rectangle(n.left, n.top, n.right, n.bottom);
    return;
  }
  DrawRoundShape(*this, n, ew, eh, [ew, eh](const Rect& box, int grow) {
    return RoundRectRows(box, std::max(0, ew + grow), std::max(0, eh + grow));
  });
}

void Canvas::Polygon(std::span<const Point> pts) {
  if (pts.size() < 2) return;
  const Rect lim = CanvasPainter::Limit(*this);
  SpanCollector fill;
  RasterizePolygon(pts, s_.polygonFillMode, lim, fill);
  const CanvasPainter::Stroke outline = CanvasPainter::StrokeCoverage(*this, pts, true);
  // Pixels under the outline are left to the pen, so each is touched once.
  Region inside = fill.Build().Subtracted(outline.ink);
  if (s_.backgroundMode == BackgroundMode::Opaque) inside = inside.Subtracted(outline.gaps);
  CanvasPainter::Paint(*this, inside, CanvasPainter::BrushInk(*this, s_.brush), s_.rop2);
  CanvasPainter::PaintStroke(*this, outline);
}

void Canvas::FillRect(const Rect& r, const Brush& b) {
  SpanCollector c;
  c.AddRect(Intersect(r.Normalized(), CanvasPainter::Limit(*this)));
  CanvasPainter::Paint(*this, c.Build(), CanvasPainter::BrushInk(*this, b), Rop2::CopyPen);
}

void Canvas::FrameRect(const Rect& r, const Brush& b) {
  const Rect n = r.Normalized();
  if (n.empty()) return;
  const Rect lim = CanvasPainter::Limit(*this);
  SpanCollector c;
  c.AddRect(Intersect(Rect{n.left, n.top, n.right, n.top + 1}, lim));
  c.AddRect(Intersect(Rect{n.left, n.bottom - 1, n.right, n.bottom}, lim));
  c.AddRect(Intersect(Rect{n.left, n.top, n.left + 1, n.bottom}, lim));
  c.AddRect(Intersect(Rect{n.right - 1, n.top, n.right, n.bottom}, lim));
  CanvasPainter::Paint(*this, c.Build(), CanvasPainter::BrushInk(*this, b), Rop2::CopyPen);
}

void Canvas::FillRegion(const Region& region, const Brush& b) {
  CanvasPainter::Paint(*this, region.Intersected(CanvasPainter::Limit(*this)),
                       CanvasPainter::BrushInk(*this, b), Rop2::CopyPen);
}

void Canvas::DrawFocusRect(const Rect& r) {
  const Rect n = r.Normalized();
  if (n.empty()) return;
  const Rect lim = Intersect(n, CanvasPainter::Limit(*this));
  if (lim.empty()) return;
  // Each edge is inverted on its own, as the platform does it, so where two
  // edges meet (a rectangle one pixel wide or high) they cancel out. The dots
  // start at the top-left corner.
  auto edge = [&](int x0, int y0, int x1, int y1) {
    SpanCollector c;
    for (int y = std::max(y0, lim.top); y < std::min(y1, lim.bottom); ++y)
      for (int x = std::max(x0, lim.left); x < std::min(x1, lim.right); ++x)
        if (((x - n.left + y - n.top) & 1) == 0) c.Add(y, x, x + 1);
    CanvasPainter::Paint(*this, c.Build(), CanvasPainter::PenInk(*this, 0xFFFFFF), Rop2::XorPen);
  };
  edge(n.left, n.top, n.right, n.top + 1);
  edge(n.left, n.bottom - 1, n.right, n.bottom);
  edge(n.left, n.top + 1, n.left + 1, n.bottom - 1);
  edge(n.right - 1, n.top + 1, n.right, n.bottom - 1);
}

}  // namespace gfx
