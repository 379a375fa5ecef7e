#include "tools/screen/pen_stroke.h"

#include <cstdlib>

namespace tools::screen {

void StraightRule::Reset(gfx::Point anchor) {
  last_ = anchor;
  axis_ = Undecided;
}

std::optional<gfx::Point> StraightRule::Snap(gfx::Point p) {
  const int dx = std::abs(p.x - last_.x), dy = std::abs(p.y - last_.y);
  if (axis_ == Undecided) {
    if (dy < dx) {
      if (dx < SwitchDistance) return std::nullopt;
      axis_ = Horizontal;
    } else {
      if (dy < SwitchDistance) return std::nullopt;
      axis_ = Vertical;
    }
  } else if (axis_ == Horizontal && dx < dy) {
    if (dy < SwitchDistance) return std::nullopt;
    axis_ = Vertical;
  } else if (axis_ == Vertical && dy < dx) {
    if (dx < SwitchDistance) return std::nullopt;
    axis_ = Horizontal;
  }
  if (axis_ == Horizontal)
    p.y = last_.y;
  else
    p.x = last_.x;
  // A pointer back on the last point adds no segment.
  if (p == last_) return std::nullopt;
  last_ = p;
  return p;
}

}  // namespace tools::screen
