#include "tools/toolbar/button_face.h"

#include <algorithm>

#include "gfx/canvas.h"
#include "gfx/image_list.h"
#include "resources/A_resrce.h"
#include "tool/T_tool.h"

namespace tools::toolbar {
namespace {

struct Colours {
  gfx::Color fill, border, light, shadow;
};

// Normal: a raised face; hot: a light blue face with a blue border; pressed: a
// deeper blue, sunken by a pixel.
constexpr Colours Look[] = {
    {gfx::Rgb(240, 240, 240), gfx::Rgb(173, 173, 173), gfx::Rgb(255, 255, 255), gfx::Rgb(160, 160, 160)},
    {gfx::Rgb(229, 241, 251), gfx::Rgb(0, 120, 215), gfx::Rgb(229, 241, 251), gfx::Rgb(229, 241, 251)},
    {gfx::Rgb(204, 228, 247), gfx::Rgb(0, 84, 153), gfx::Rgb(160, 190, 220), gfx::Rgb(204, 228, 247)},
};

void Frame(gfx::Bitmap& b, platform::Rect r, gfx::Color c) {
  b.FillRect({r.left, r.top, r.right, r.top + 1}, c);
  b.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
  b.FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
  b.FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void DrawIcon(gfx::Bitmap& target, platform::Rect r, int index, int shift) {
  const int inner = std::min(r.Width(), r.Height()) - 4;
  gfx::ImageList& large = resources::LargeButtonList();
  gfx::ImageList& list = inner >= large.width() ? large : resources::SmallButtonList();
  const gfx::Bitmap& cell = list.image(index);
  if (cell.empty() || inner <= 0) return;
  gfx::Canvas canvas(target);
  int w = cell.width(), h = cell.height();
  if (w > inner || h > inner) {
    // Scaled down, keeping its proportions.
    int side = inner;
    int sw = w >= h ? side : side * w / h, sh = h >= w ? side : side * h / w;
    int x = r.left + (r.Width() - sw) / 2 + shift, y = r.top + (r.Height() - sh) / 2 + shift;
    canvas.TransparentBlt(x, y, sw, sh, cell, 0, 0, w, h, list.maskColor());
    return;
  }
  list.Draw(canvas, r.left + (r.Width() - w) / 2 + shift, r.top + (r.Height() - h) / 2 + shift, index);
}

}  // namespace

void DrawButtonFace(gfx::Bitmap& target, platform::Rect r, FaceState state, const tool::TTool* tool) {
  if (r.Width() < 4 || r.Height() < 4) return;
  const Colours& c = Look[static_cast<int>(state)];
  // One pixel of gap around each face, so that neighbours stand apart.
  platform::Rect f{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  target.FillRect({f.left, f.top, f.right, f.bottom}, c.fill);
  Frame(target, f, c.border);
  platform::Rect in{f.left + 1, f.top + 1, f.right - 1, f.bottom - 1};
  target.FillRect({in.left, in.top, in.right, in.top + 1}, c.light);
  target.FillRect({in.left, in.top, in.left + 1, in.bottom}, c.light);
  target.FillRect({in.left, in.bottom - 1, in.right, in.bottom}, c.shadow);
  target.FillRect({in.right - 1, in.top, in.right, in.bottom}, c.shadow);
  if (tool) DrawIcon(target, r, tool->IconIndex, state == FaceState::Pressed ? 1 : 0);
}

}  // namespace tools::toolbar
