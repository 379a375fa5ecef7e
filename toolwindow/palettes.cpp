#include "toolwindow/palettes.h"

#include <cstdlib>

namespace toolwindow {
namespace {

constexpr gfx::Color Face = gfx::Rgb(240, 240, 240);
constexpr gfx::Color Black = 0x000000, White = 0xFFFFFF;

void Framed(gfx::Bitmap& b, gfx::Rect r, gfx::Color inside) {
  b.FillRect(r, Black);
  b.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, inside);
}

}  // namespace

int NearestColorIndex(gfx::Color color) {
  int best = 0;
  long long bestDistance = -1;
  for (int i = 0; i < PaletteSize; ++i) {
    gfx::Color p = PaletteColors[static_cast<std::size_t>(i)];
    long long dr = gfx::RedOf(p) - gfx::RedOf(color), dg = gfx::GreenOf(p) - gfx::GreenOf(color),
              db = gfx::BlueOf(p) - gfx::BlueOf(color);
    long long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int NearestWidthIndex(int width) {
  int best = 0;
  long long bestDistance = -1;
  for (int i = 0; i < PaletteSize; ++i) {
    long long d = std::llabs(static_cast<long long>(PaletteWidths[static_cast<std::size_t>(i)]) - width);
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int StepIndex(int index, bool forward) {
  index = (index % PaletteSize + PaletteSize) % PaletteSize;
  return forward ? (index + 1) % PaletteSize : (index + PaletteSize - 1) % PaletteSize;
}

gfx::Bitmap DrawPicker(PickerKind kind, int selected) {
  gfx::Bitmap b(PickerWidth, PickerHeight, Face);
  for (int i = 0; i < PaletteSize; ++i) {
    const int x = i * 36 + 4;
    const auto entry = static_cast<std::size_t>(i);
    if (kind == PickerKind::Color) {
      Framed(b, {x, 4, x + 32, 36}, PaletteColors[entry]);
    } else {
      Framed(b, {x, 4, x + 32, 36}, White);
      // A bar as high as the width, 26 wide, centred in the square.
      const int h = PaletteWidths[entry], top = 20 - h / 2;
      b.FillRect({i * 36 + 7, top, i * 36 + 7 + 26, top + h}, Black);
    }
  }
  const int m = selected * 36 + 6;
  Framed(b, {m, 40, m + 28, 44}, White);
  return b;
}

}  // namespace toolwindow
