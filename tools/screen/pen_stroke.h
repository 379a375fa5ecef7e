// A pen stroke's points and the straight-line rule. The rule turns a drag
// into horizontal and vertical segments: the axis is chosen once the movement
// along one of them reaches 8 pixels, and changes only when the movement along
// the other axis dominates and reaches 8 pixels; the pen and the drawing
// board both draw by it.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "gfx/types.h"

namespace tools::screen {

class StraightRule {
 public:
  enum Axis { Undecided = 0, Horizontal = 1, Vertical = 2 };
  static constexpr int SwitchDistance = 8;

  // A new stroke from this point.
  void Reset(gfx::Point anchor);
  // Where the stroke goes for the pointer at p (p kept on the segment's line),
  // or nothing while it stays where it is.
  std::optional<gfx::Point> Snap(gfx::Point p);

  gfx::Point LastPoint() const { return last_; }
  Axis AxisState() const { return axis_; }

 private:
  gfx::Point last_;
  Axis axis_ = Undecided;
};

// The points of the stroke being drawn; room for 100 more at a time.
class StrokePoints {
 public:
  static constexpr std::size_t Step = 100;
  StrokePoints() { points_.reserve(Step); }
  void Append(gfx::Point p) {
    if (points_.size() == points_.capacity()) points_.reserve(points_.size() + Step);
    points_.push_back(p);
  }
  // An empty list with room for 100 points.
  void Reset() {
    points_.clear();
    points_.shrink_to_fit();
    points_.reserve(Step);
  }
  std::size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  std::span<const gfx::Point> points() const { return points_; }

 private:
  std::vector<gfx::Point> points_;
};

}  // namespace tools::screen
