#include "tools/screen/shape_icon.h"

#include <algorithm>
#include <span>

#include "gfx/canvas.h"
#include "resources/A_resrce.h"
#include "resources/stock_icons.h"
#include "tools/screen/shape_geometry.h"

namespace tools::screen {
namespace {

constexpr int LargeIconWidth = 52;
constexpr gfx::Color White = 0xFFFFFF;

gfx::Rect Inset(const gfx::Rect& r, int d) { return {r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// The shade pattern in the fill colour on white (a solid brush when the
// pattern is not loaded).
gfx::Brush Shade(gfx::Canvas& c, gfx::Color color) {
  const gfx::Bitmap& shade = resources::Picture("Br_Shade");
  if (shade.empty()) return gfx::Brush::Solid(color);
  c.setTextColor(color);
  c.setBackgroundColor(White);
  return gfx::Brush::PatternFrom(shade);
}

}  // namespace

void DrawShapeIcon(gfx::Bitmap& bitmap, const ShapeLook& look, int shapeWidth, int shapeHeight) {
  gfx::Canvas c(bitmap);
  if (look.variant == VariantPowershape) {
    resources::AutoshapeList().Draw(c, 1, 1, look.powerShapeIndex);
    return;
  }
  const int type = std::clamp(look.shapeType, 0, LastShapeType);
  const gfx::Color fill = look.fillColor & gfx::RgbMask;
  int a = 5;
  if (look.variant == VariantPowerpointer) {
    resources::DrawButtonIcon(bitmap, resources::tb_Powerpoint_Custom);
    a = type <= ShapeRoundRect ? 7 : type <= ShapeEllipse ? 6 : 5;
  }
  const gfx::Rect box{a, a, bitmap.width() - a, bitmap.height() - a};
  gfx::Brush shapeBrush = gfx::Brush::clear();
  if (look.variant == VariantSpotlight) {
    // The veil fills the box; the spot is white on it.
    if (look.fillMode != FillTransparent) {
      c.setBrush(look.fillMode == FillSemiTransparent ? Shade(c, fill) : gfx::Brush::Solid(fill));
      c.setPen(look.fillMode == FillOpaque ? gfx::Pen{gfx::PenStyle::Solid, 1, 0x000000}
                                           : gfx::Pen{gfx::PenStyle::Clear, 0, 0});
      c.Rectangle(box.left, box.top, box.right, box.bottom);
    }
    shapeBrush = gfx::Brush::Solid(White);
  } else if (look.fillMode == FillSemiTransparent || look.fillMode == FillTranslucent) {
    shapeBrush = Shade(c, fill);
  } else if (look.fillMode == FillOpaque) {
    shapeBrush = gfx::Brush::Solid(fill);
  }
  c.setBrush(shapeBrush);
  const int penWidth = look.borderWidth > 0 ? 1 : 0;
  c.setPen(penWidth > 0 ? gfx::Pen{gfx::PenStyle::Solid, 1, look.borderColor & gfx::RgbMask}
                        : gfx::Pen{gfx::PenStyle::Clear, 0, 0});
  gfx::Rect s = Inset(box, look.variant == VariantSpotlight ? 3 : 1);
  const bool large = bitmap.width() >= LargeIconWidth;
  switch (type) {
    case ShapeRectangle:
      if (large && shapeWidth > 3 * shapeHeight)
        s = {s.left, box.top + box.height() / 4, s.right, box.top + 3 * box.height() / 4};
      else if (large && shapeHeight > 3 * shapeWidth)
        s = {box.left + box.width() / 4, s.top, box.left + 3 * box.width() / 4, s.bottom};
      c.Rectangle(s.left, s.top, s.right, s.bottom);
      break;
    case ShapeRoundRect: c.RoundRect(s.left, s.top, s.right, s.bottom, 4, 4); break;
    case ShapeCircle: c.Ellipse(s.left, s.top, s.right, s.bottom); break;
    case ShapeEllipse:
      c.Ellipse(s.left, box.top + box.height() / 4, s.right, box.top + 3 * box.height() / 4);
      break;
    default: {
      const ShapePoints p =
          ComputeArrowPoints(look.variant == VariantSpotlight ? Inset(box, 1) : box, true, penWidth, type);
      c.Polygon(std::span<const gfx::Point>(p.points.data(), static_cast<std::size_t>(p.count)));
      break;
    }
  }
}

}  // namespace tools::screen
