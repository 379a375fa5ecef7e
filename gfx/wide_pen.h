// Pens wider than one pixel, built the way the platform builds them: every
// segment a four-cornered polygon with integer corners, every round cap and
// round join the pen's own ellipse, bevels and miters polygons between the
// segments' corners. All pieces of one call are united.
#pragma once

#include <span>
#include <vector>

#include "gfx/pen_brush.h"
#include "gfx/region.h"
#include "gfx/shape_spans.h"

namespace gfx {

class WidePenStroker {
 public:
  explicit WidePenStroker(const Pen& pen);

  // Coverage of the pen along the path; a closed path is joined back to its
  // first point and has no caps. Repeated points are skipped.
  void Stroke(std::span<const Point> pts, bool closed, const Rect& limit, SpanCollector& out);

 private:
  struct Corners {
    Point a;  // on the side (-dy, dx) points to from the direction of travel
    Point b;  // on the other side
  };
  void Segment(Point from, Point to, bool capFrom, bool capTo, const Rect& limit, SpanRowMerger& out);
  void Join(Point prev, Point at, Point next, const Rect& limit, SpanRowMerger& out);
  // The pen's ellipse at a point. Dabs in a row along a straight run of
  // neighbouring pixels are gathered and added as the run's sweep (the
  // ellipse's rows are nested, so the sweep is exact), which saves most of the
  // work on traced outlines.
  void Dab(Point at, const Rect& limit, SpanRowMerger& out);
  void FlushDabs(const Rect& limit, SpanRowMerger& out);
  [[nodiscard]] Corners CornersAt(Point from, Point to, bool atEnd) const;

  // A segment to a neighbouring pixel, rasterised once per direction and moved
  // into place: traced outlines are thousands of them.
  struct Step {
    bool made = false;
    Point from;         // where the spans below start, relative to the first point
    std::vector<Span> rows;
  };
  void StepSegment(Point from, Point to, const Rect& limit, SpanRowMerger& out);

  Pen pen_;
  int width_;
  std::vector<Span> dab_;  // the pen's ellipse, row by row from its top-left corner
  int fullTop_ = 0, fullBottom_ = 0;  // its rows of full width
  bool runActive_ = false;
  Point runFirst_, runLast_;
  Step steps_[3][3];
  std::vector<Point> path_;
  std::vector<PolygonCrossing> scratch_;
};

}  // namespace gfx
