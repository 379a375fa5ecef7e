// The one drawing routine of the shape and spotlight tools: a shape over a
// frozen screen, composed frame by frame. Outside the shape the frame shows
// the background (the veiled screen for the spotlight, the screen with the
// stamps for the pointers), inside it the inside picture (the clear screen for
// the spotlight, the veil for a see-through pointer) or a solid fill, then
// the outline. Only what changed is recomposed: a move rewrites the union of
// the old and the new shape's rectangles, each pixel once.
#pragma once
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/image_list.h"
#include "gfx/types.h"

namespace tools::screen {

enum ShapeVariantKind { VariantSpotlight = 0, VariantPointer = 1, VariantPowerpointer = 2, VariantPowershape = 3 };
enum ShapeFill { FillTransparent = 0, FillSemiTransparent = 1, FillTranslucent = 2, FillOpaque = 3 };

// What a frame looks like, from the tool's settings.
struct ShapeLook {
  int variant = VariantSpotlight;
  int fillMode = FillSemiTransparent;
  gfx::Color fillColor = 0;
  int borderWidth = 1;
  gfx::Color borderColor = 0;
  int shapeType = 2;
  int powerShapeIndex = 0;
};

class ShapeFrame {
 public:
  // Builds the veil from the screen picture by the fill mode and chooses the
  // background and the inside. Both pictures must outlive the frame's use and
  // have the size of the frames it composes. `icons` (Powershape) may be null.
  void Prepare(const ShapeLook& look, gfx::Bitmap& screen, gfx::Bitmap& veil, const gfx::ImageList* icons);

  struct Step {
    bool full = false;    // the whole frame, not only what changed
    bool resize = false;  // the top-left corner stays, the size follows
    bool stamp = false;   // the frame as it is becomes part of the background
  };
  struct Result {
    gfx::Rect refresh;     // what changed in the frame
    bool pushed = false;   // the shape had to move to stay on the screen
    gfx::Point corner;     // its bottom-right pixel after the push
  };
  // Composes the frame with the shape's bottom-right pixel at (x, y) into the
  // canvas's bitmap. Moving keeps the size (width, height) and the shape on
  // the screen; resizing sets them from the fixed top-left corner.
  Result DrawAt(gfx::Canvas& work, int x, int y, Step step, int& width, int& height);
  // The moving shape leaves the frame: its area shows the background again.
  gfx::Rect Erase(gfx::Bitmap& work);

  // The shape's rectangle as last drawn (empty before the first frame).
  const gfx::Rect& CurrentShapeRect() const { return current_; }
  const gfx::Bitmap* background() const { return background_; }
  const gfx::Bitmap* inside() const { return inside_; }

 private:
  void DrawOutline(gfx::Canvas& work, const gfx::Rect& r, bool clipped, bool regionDropped);

  ShapeLook look_;
  gfx::Bitmap* background_ = nullptr;
  const gfx::Bitmap* inside_ = nullptr;
  const gfx::ImageList* icons_ = nullptr;
  gfx::Rect current_;  // CurrentShapeRect
  gfx::Rect drawn_;    // everything the last frame drew over the background
};

// The veil of a fill mode over a screen picture, pixel by pixel: semi-
// transparent sets every pixel whose x and y are both even to the colour,
// translucent keeps the bits the screen and the colour share, opaque is the
// colour; transparent leaves the veil as it is.
void BuildVeil(int fillMode, gfx::Color color, const gfx::Bitmap& screen, gfx::Bitmap& veil);

}  // namespace tools::screen
