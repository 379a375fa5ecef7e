#include "tools/command/keystroke_icon.h"

#include <algorithm>

#include "shared/key_table.h"

namespace tools::command {
namespace {

constexpr gfx::Color White = 0xFFFFFF;
constexpr gfx::Color Silver = 0xC0C0C0;

struct Box {
  std::uint8_t modifier;
  int left, right;  // inclusive
};
constexpr Box Boxes[] = {
    {shared::ModShift, 1, 6}, {shared::ModCtrl, 7, 12}, {shared::ModAlt, 13, 18}, {shared::ModWin, 19, 25}};
constexpr int BoxHeight = 8;
// The measures are the small icon's; the large one has them twice.
constexpr int SmallIconSize = 26;

}  // namespace

std::string KeystrokeIconLabel(int keyIndex, std::uint8_t modifiers) {
  const shared::KeycodeRec& row = shared::KeyTable[shared::ClampKeyRow(keyIndex)];
  std::string label = modifiers == shared::ModShift && *row.ShiftedChar ? row.ShiftedChar
                      : *row.ShortName                                  ? row.ShortName
                                                                        : row.Name;
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

int ScaleOf(gfx::Canvas& canvas) { return std::max(1, canvas.bitmap().width() / SmallIconSize); }

void PaintModifierBoxes(gfx::Canvas& canvas, std::uint8_t modifiers, gfx::Color background) {
  gfx::CanvasState saved = canvas.state();
  const int f = ScaleOf(canvas);
  for (const Box& b : Boxes) {
    gfx::Rect box{b.left * f, 0, (b.right + 1) * f, BoxHeight * f};
    if (modifiers & b.modifier) {
      // Kept to the box: a picture without its frame must not flood the icon.
      canvas.setClip(gfx::Region::FromRect(box));
      canvas.setBrush(gfx::Brush::Solid(White));
      canvas.FloodFill((box.left + box.right) / 2, box.bottom / 2, Silver, gfx::FloodMode::Border);
      canvas.ClearClip();
    } else {
      canvas.FillRect(box, gfx::Brush::Solid(background));
    }
  }
  canvas.Restore(saved);
}

int DrawKeyLabel(gfx::Canvas& canvas, std::string_view label) {
  gfx::CanvasState saved = canvas.state();
  const int f = ScaleOf(canvas);
  gfx::Font font;
  font.face = "Arial";
  font.unit = gfx::FontUnit::Pixels;
  font.color = 0x000000;
  int height = 14 * f;
  gfx::Size extent;
  for (;;) {
    font.size = height;
    canvas.setFont(font);
    extent = canvas.TextExtent(label);
    if (extent.cx < 19 * f || height <= 3) break;
    --height;
  }
  canvas.setBackgroundMode(gfx::BackgroundMode::Transparent);
  const gfx::Bitmap& b = canvas.bitmap();
  canvas.TextOut((b.width() - extent.cx) / 2, (b.height() - (extent.cy + 10 * f)) / 2 + 9 * f, label);
  canvas.Restore(saved);
  return height;
}

}  // namespace tools::command
