// The two palettes the tool window's pop-ups offer (colours and line widths),
// the choice of the entry nearest to a tool's current value, and the pop-up's
// picture: entry i is a 32 x 32 square at (i * 36 + 4, 4), the marker a 28 x 4
// bar under the selected one.
#pragma once
#include <array>

#include "gfx/bitmap.h"

namespace toolwindow {

inline constexpr int PaletteSize = 11;
inline constexpr std::array<gfx::Color, PaletteSize> PaletteColors = {
    0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF, 0xFFFF00, 0x008080, 0x808000, 0xC0C0C0, 0x000000};
inline constexpr std::array<int, PaletteSize> PaletteWidths = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22};

enum class PickerKind { Color, Width };

// The first entry with the smallest sum of squared red, green and blue differences.
int NearestColorIndex(gfx::Color color);
// The first entry with the smallest absolute difference.
int NearestWidthIndex(int width);
// One entry on, or back, round the ends.
int StepIndex(int index, bool forward);

inline constexpr int PickerWidth = PaletteSize * 36 + 4;
inline constexpr int PickerHeight = 50;
// The pop-up's picture with the marker under entry `selected`.
gfx::Bitmap DrawPicker(PickerKind kind, int selected);

}  // namespace toolwindow
