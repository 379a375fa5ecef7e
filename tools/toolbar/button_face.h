// A tool's button as toolbars draw it: a push-button face (normal, hot while
// the pointer is over it, pressed while it is held) with the bound tool's icon
// centred on it; an empty place is the bare face.
#pragma once
#include "gfx/bitmap.h"
#include "platform/types.h"

namespace tool {
class TTool;
}

namespace tools::toolbar {

enum class FaceState { Normal, Hot, Pressed };

// Draws into `target` at `r`. The icon comes from the large button list when
// the face is at least that list's size, else from the small one, scaled down
// to fit where it must.
void DrawButtonFace(gfx::Bitmap& target, platform::Rect r, FaceState state, const tool::TTool* tool);

}  // namespace tools::toolbar
