// The button picture of a shape or spotlight tool: its shape in its colours
// inside a box of the button, the spotlight's spot white on its veil, the
// Powerpointer over the slide-show icon, the Powershape's AutoShape icon.
#pragma once
#include "gfx/bitmap.h"
#include "tools/screen/shape_frame.h"

namespace tools::screen {

// Draws on a button-sized bitmap already filled with the mask colour. The
// shape's size decides the bar of a long rectangle on large buttons.
void DrawShapeIcon(gfx::Bitmap& bitmap, const ShapeLook& look, int shapeWidth, int shapeHeight);

}  // namespace tools::screen
