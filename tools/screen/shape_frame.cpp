#include "tools/screen/shape_frame.h"

#include <algorithm>
#include <cstring>

#include "tools/screen/shape_geometry.h"

namespace tools::screen {
namespace {

void CopyRow(gfx::Pixel* dst, const gfx::Pixel* src, int x0, int x1) {
  if (x1 > x0) std::memcpy(dst + x0, src + x0, static_cast<std::size_t>(x1 - x0) * sizeof(gfx::Pixel));
}

void CopyArea(gfx::Bitmap& dst, const gfx::Bitmap& src, const gfx::Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) CopyRow(dst.row(y), src.row(y), area.left, area.right);
}

// The rows of `area`: the background, and where the shape covers them (its
// region's spans, or its whole rectangle without a region) the inside.
void Compose(gfx::Bitmap& work, const gfx::Bitmap& background, const gfx::Bitmap* inside, const gfx::Region* shape,
             const gfx::Rect& shapeRect, const gfx::Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    gfx::Pixel* d = work.row(y);
    const gfx::Pixel* bg = background.row(y);
    if (!inside || y < shapeRect.top || y >= shapeRect.bottom) {
      CopyRow(d, bg, area.left, area.right);
      continue;
    }
    const gfx::Pixel* in = inside->row(y);
    int x = area.left;
    auto put = [&](int s0, int s1) {
      s0 = std::max(s0, std::max(area.left, x));
      s1 = std::min(s1, area.right);
      if (s1 <= s0) return;
      CopyRow(d, bg, x, s0);
      CopyRow(d, in, s0, s1);
      x = s1;
    };
    if (shape) {
      for (const gfx::Span& s : shape->row(y)) put(s.x0, s.x1);
    } else {
      put(shapeRect.left, shapeRect.right);
    }
    CopyRow(d, bg, x, area.right);
  }
}

// The Powershape's icon box, centred in the shape when the shape is wide
// enough to hold it (it may reach above and below a flat shape).
gfx::Rect IconBox(const gfx::Rect& r, const gfx::ImageList* icons) {
  if (!icons || r.width() <= icons->width() + 6) return {};
  const int cx = r.left + r.width() / 2, cy = r.top + r.height() / 2;
  const int left = cx - icons->width() / 2 - 2, top = cy - icons->height() / 2 - 2;
  return {left, top, left + icons->width() + 4, top + icons->height() + 4};
}

}  // namespace

void BuildVeil(int fillMode, gfx::Color color, const gfx::Bitmap& screen, gfx::Bitmap& veil) {
  if (fillMode < FillSemiTransparent || fillMode > FillOpaque) return;
  if (veil.width() != screen.width() || veil.height() != screen.height()) veil.Create(screen.width(), screen.height());
  const gfx::Pixel ink = gfx::ToPixel(color & gfx::RgbMask);
  if (fillMode == FillOpaque) {
    veil.Fill(color & gfx::RgbMask);
    return;
  }
  const int w = screen.width();
  for (int y = 0; y < screen.height(); ++y) {
    const gfx::Pixel* s = screen.row(y);
    gfx::Pixel* v = veil.row(y);
    if (fillMode == FillTranslucent) {
      // The screen AND the colour, bit by bit (destination AND (pattern OR NOT
      // source) over a copy of the source).
      for (int x = 0; x < w; ++x) v[x] = s[x] & ink;
    } else {
      CopyRow(v, s, 0, w);
      if (y % 2 == 0)
        for (int x = 0; x < w; x += 2) v[x] = ink;
    }
  }
}

void ShapeFrame::Prepare(const ShapeLook& look, gfx::Bitmap& screen, gfx::Bitmap& veil, const gfx::ImageList* icons) {
  look_ = look;
  icons_ = look.variant == VariantPowershape ? icons : nullptr;
  if (look.fillMode < FillSemiTransparent || look.fillMode > FillOpaque) {
    background_ = &screen;
    inside_ = &screen;
    return;
  }
  BuildVeil(look.fillMode, look.fillColor, screen, veil);
  if (look.variant == VariantSpotlight) {
    background_ = &veil;
    inside_ = &screen;
  } else {
    background_ = &screen;
    inside_ = &veil;
  }
}

ShapeFrame::Result ShapeFrame::DrawAt(gfx::Canvas& work, int x, int y, Step step, int& width, int& height) {
  gfx::Bitmap& frame = work.bitmap();
  const gfx::Rect screen = frame.bounds();
  Result result;
  if (!background_ || !inside_ || background_->size() != frame.size() || inside_->size() != frame.size()) return result;
  if (step.stamp) CopyArea(*background_, frame, step.full ? screen : drawn_);

  gfx::Rect r{0, 0, x + 1, y + 1};
  if (step.resize) {
    r.left = current_.left;
    r.top = current_.top;
    height = r.bottom - r.top;
    width = r.right - r.left;
  } else {
    r.top = r.bottom - height;
    r.left = r.right - width;
    const gfx::Rect asked = r;
    // Kept on the screen at its size; one larger than the screen stays at the
    // top or left edge.
    auto shift = [&r](int dx, int dy) { r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; };
    if (r.right > screen.right) shift(screen.right - r.right, 0);
    if (r.bottom > screen.bottom) shift(0, screen.bottom - r.bottom);
    if (r.left < screen.left) shift(screen.left - r.left, 0);
    if (r.top < screen.top) shift(0, screen.top - r.top);
    if (r != asked) {
      result.pushed = true;
      result.corner = {r.right - 1, r.bottom - 1};
    }
  }

  const int type = std::clamp(look_.shapeType, 0, LastShapeType);
  const ShapePoints points = type != ShapeRectangle ? ComputeArrowPoints(r, false, look_.borderWidth, type) : ShapePoints{};
  const bool clipWanted = type != ShapeRectangle && (look_.variant == VariantSpotlight || look_.fillMode < FillOpaque);
  gfx::Region region;
  bool dropped = false;
  if (clipWanted) {
    region = ShapeRegion(type, r, points);
    dropped = region.empty();
  }
  const bool copyInside = look_.variant == VariantSpotlight || look_.fillMode == FillSemiTransparent ||
                          look_.fillMode == FillTranslucent;
  const gfx::Rect drawn = gfx::Intersect(gfx::Unite(r, IconBox(r, icons_)), screen);
  const gfx::Rect area = step.full ? screen : gfx::Intersect(gfx::Unite(drawn_, drawn), screen);
  Compose(frame, *background_, copyInside ? inside_ : nullptr, clipWanted && !dropped ? &region : nullptr, r, area);
  DrawOutline(work, r, clipWanted, dropped);

  result.refresh = area;
  current_ = r;
  drawn_ = drawn;
  return result;
}

void ShapeFrame::DrawOutline(gfx::Canvas& work, const gfx::Rect& r, bool clipped, bool regionDropped) {
  const gfx::CanvasState saved = work.state();
  work.ClearClip();
  work.setRop2(gfx::Rop2::CopyPen);
  if (look_.variant == VariantPowershape) {
    // A dotted frame that inverts what lies beneath, so it shows on any slide.
    work.setRop2(gfx::Rop2::Not);
    work.setPen({gfx::PenStyle::Dot, 1, 0x000000});
    work.setBrush(gfx::Brush::clear());
    work.setBackgroundMode(gfx::BackgroundMode::Transparent);
    work.Rectangle(r.left, r.top, r.right, r.bottom);
    const gfx::Rect box = IconBox(r, icons_);
    if (!box.empty()) {
      work.setRop2(gfx::Rop2::CopyPen);
      work.setPen({gfx::PenStyle::Solid, 1, 0x000000});
      work.setBrush(gfx::Brush::Solid(0xFFFFFF));
      work.Rectangle(box.left, box.top, box.right, box.bottom);
      icons_->Draw(work, box.left + 2, box.top + 2, look_.powerShapeIndex);
    }
    work.Restore(saved);
    return;
  }
  const bool solid = look_.variant != VariantSpotlight && look_.fillMode == FillOpaque;
  if (!solid && look_.borderWidth <= 0) {
    work.Restore(saved);
    return;
  }
  work.setBrush(solid ? gfx::Brush::Solid(look_.fillColor & gfx::RgbMask) : gfx::Brush::clear());
  work.setBackgroundMode(solid ? gfx::BackgroundMode::Opaque : gfx::BackgroundMode::Transparent);
  work.setPen({look_.borderWidth > 0 ? gfx::PenStyle::InsideFrame : gfx::PenStyle::Clear, std::max(look_.borderWidth, 0),
               look_.borderColor & gfx::RgbMask});
  const int type = std::clamp(look_.shapeType, 0, LastShapeType);
  if (clipped && regionDropped) {
    work.Rectangle(r.left, r.top, r.right, r.bottom);
  } else if (type == ShapeRectangle) {
    work.Rectangle(r.left, r.top, r.right, r.bottom);
  } else if (type == ShapeRoundRect) {
    const int c = RoundCorner(r);
    work.RoundRect(r.left, r.top, r.right, r.bottom, c, c);
  } else if (type == ShapeCircle || type == ShapeEllipse) {
    work.Ellipse(r.left, r.top, r.right, r.bottom);
  } else {
    const ShapePoints points = ComputeArrowPoints(r, false, look_.borderWidth, type);
    work.Polygon(std::span<const gfx::Point>(points.points.data(), static_cast<std::size_t>(points.count)));
  }
  work.Restore(saved);
}

gfx::Rect ShapeFrame::Erase(gfx::Bitmap& work) {
  if (!background_ || background_->size() != work.size()) return {};
  const gfx::Rect area = gfx::Intersect(drawn_, work.bounds());
  CopyArea(work, *background_, area);
  return area;
}

}  // namespace tools::screen
