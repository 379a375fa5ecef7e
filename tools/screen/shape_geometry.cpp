#include "tools/screen/shape_geometry.h"

#include <algorithm>
#include <span>

namespace tools::screen {
namespace {

constexpr ShapeNames Names[] = {
    {"Rectangle", "Rect", "Rectangle", ""},
    {"Round Rectangle", "Rect", "RoundRect", ""},
    {"Circle", "Circle", "Circle", ""},
    {"Ellipse", "Ellipse", "Ellipse", ""},
    {"Left Arrow", "Arrow", "Left", "Arrow"},
    {"Right Arrow", "Arrow", "Right", "Arrow"},
    {"Up Arrow", "Arrow", "Up", "Arrow"},
    {"Down Arrow", "Arrow", "Down", "Arrow"},
    {"Left Arrowhead", "Arrow", "Left", "ArrowHead"},
    {"Right Arrowhead", "Arrow", "Right", "ArrowHead"},
    {"Up Arrowhead", "Arrow", "Up", "ArrowHead"},
    {"Down Arrowhead", "Arrow", "Down", "ArrowHead"},
    {"Fast Arrow", "Arrow", "FastArrow", ""},
};
static_assert(std::size(Names) == LastShapeType + 1);

}  // namespace

const ShapeNames& ShapeCaption(int shapeType) { return Names[std::clamp(shapeType, 0, LastShapeType)]; }

ShapePoints ComputeArrowPoints(const gfx::Rect& r, bool forButton, int penWidth, int shapeType) {
  const int k = penWidth / 2 + 2;
  const int L = r.left + k, T = r.top + k;
  int R = r.right - k, B = r.bottom - k;
  // Odd spans lose a pixel so that the tips sit on a middle row or column.
  if ((B - T) % 2 != 0) --B;
  const int H = B - T + 1, hh = H / 2;
  if ((R - L) % 2 != 0) --R;
  const int W = R - L + 1, hw = W / 2;
  ShapePoints out;
  auto set = [&out](std::initializer_list<gfx::Point> pts) {
    out.count = 0;
    for (const gfx::Point& p : pts) out.points[static_cast<std::size_t>(out.count++)] = p;
  };
  if (shapeType == ShapeLeftArrow || shapeType == ShapeRightArrow) {
    const int s = forButton ? W / 2 : (3 * W) / 4, m = H / 4;
    if (shapeType == ShapeLeftArrow)
      set({{R, T + m}, {L + s, T + m}, {L + s, T}, {L, T + hh}, {L + s, B}, {L + s, B - m}, {R, B - m}, {R, T + m}});
    else
      set({{L, T + m}, {L + s, T + m}, {L + s, T}, {R, T + hh}, {L + s, B}, {L + s, B - m}, {L, B - m}, {L, T + m}});
  } else if (shapeType == ShapeUpArrow || shapeType == ShapeDownArrow) {
    const int s = forButton ? H / 2 : (3 * H) / 4, m = W / 4;
    if (shapeType == ShapeUpArrow)
      set({{L + hw, T}, {L, T + s}, {L + m, T + s}, {L + m, B}, {L + m, B}, {R - m, B}, {R - m, T + s}, {R, T + s}});
    else
      set({{L + hw, B}, {L, T + s}, {L + m, T + s}, {L + m, T}, {L + m, T}, {R - m, T}, {R - m, T + s}, {R, T + s}});
  } else if (shapeType == ShapeLeftHead) {
    set({{L, T + hh}, {R, B}, {R, T}});
  } else if (shapeType == ShapeRightHead) {
    set({{R, T + hh}, {L, B}, {L, T}});
  } else if (shapeType == ShapeUpHead) {
    set({{L + hw, T}, {L, B}, {R, B}});
  } else if (shapeType == ShapeDownHead) {
    set({{L + hw, B}, {L, T}, {R, T}});
  } else if (shapeType == ShapeFastArrow) {
    set({{R, T + hh}, {L, B}, {L + hw, T + hh}, {L, T}, {R, T + hh}});
  }
  return out;
}

int RoundCorner(const gfx::Rect& r) { return std::min(r.width() / 5, r.height() / 5); }

gfx::Region ShapeRegion(int shapeType, const gfx::Rect& r, const ShapePoints& points) {
  switch (shapeType) {
    case ShapeRectangle: return gfx::Region::FromRect(r);
    case ShapeRoundRect: {
      const int c = RoundCorner(r);
      return gfx::Region::RoundRect(r, c, c);
    }
    case ShapeCircle:
    case ShapeEllipse: return gfx::Region::Ellipse(r);
    default:
      return gfx::Region::Polygon(std::span<const gfx::Point>(points.points.data(), static_cast<std::size_t>(points.count)),
                                  gfx::FillMode::Alternate);
  }
}

}  // namespace tools::screen
