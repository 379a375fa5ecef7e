// The shapes of the shape and spotlight tools: their names, the corner points
// of the arrows, arrowheads and the fast arrow, and the region a shape covers.
// Pure arithmetic on rectangles, shared by the overlay and the button pictures.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/region.h"
#include "gfx/types.h"

namespace tools::screen {

enum ShapeKind : std::uint8_t {
  ShapeRectangle = 0,
  ShapeRoundRect = 1,
  ShapeCircle = 2,
  ShapeEllipse = 3,
  ShapeLeftArrow = 4,
  ShapeRightArrow = 5,
  ShapeUpArrow = 6,
  ShapeDownArrow = 7,
  ShapeLeftHead = 8,
  ShapeRightHead = 9,
  ShapeUpHead = 10,
  ShapeDownHead = 11,
  ShapeFastArrow = 12,
};
inline constexpr int LastShapeType = ShapeFastArrow;

// One row of the shape list: the dialog's caption, the toolbar's short caption
// and the words of the tool's description (each translated on its own).
struct ShapeNames {
  std::string_view caption;
  std::string_view shortCaption;
  std::string_view word1;
  std::string_view word2;  // empty for one-word descriptions
};
const ShapeNames& ShapeCaption(int shapeType);

// The corner points of an arrow (8), arrowhead (3) or fast arrow (5) inside a
// rectangle inset for a pen of `penWidth`, in polygon order; empty for the
// other shapes. On a button the four arrows have a head half their length; in
// the overlay the left and up arrows a head of three quarters and the right
// and down arrows a tail of three quarters.
struct ShapePoints {
  std::array<gfx::Point, 8> points{};
  int count = 0;
};
ShapePoints ComputeArrowPoints(const gfx::Rect& r, bool forButton, int penWidth, int shapeType);

// The corner of a rounded rectangle shape: a fifth of its shorter side.
int RoundCorner(const gfx::Rect& r);

// The region of a shape in its rectangle (a rectangle for type 0).
gfx::Region ShapeRegion(int shapeType, const gfx::Rect& r, const ShapePoints& points);

}  // namespace tools::screen
