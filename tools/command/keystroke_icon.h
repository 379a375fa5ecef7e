// The keystroke tool's own icon: the custom keystroke picture with a box per
// modifier along its top edge (white when the modifier is held, gone when it
// is not) and the key's label written in the middle.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/canvas.h"

namespace tools::command {

// The label of a keystroke: the character the key gives with Shift when the
// modifiers are exactly Shift and it has one, else its short name, else its
// list name; trailing blanks removed. Rows above the table are its last row.
std::string KeystrokeIconLabel(int keyIndex, std::uint8_t modifiers);

// The boxes of Shift, Ctrl, Alt and Win, at x 1..6, 7..12, 13..18, 19..25 and
// 8 pixels high: a held modifier's box is flood-filled white up to its silver
// border, another's is painted over with the background. The measures are the
// 26-pixel icon's; an icon twice as wide (52) has them twice.
void PaintModifierBoxes(gfx::Canvas& canvas, std::uint8_t modifiers, gfx::Color background);

// The label in black Arial, from 14 pixels high down while it is 19 pixels
// wide or more (never below 3), centred across and at
// (height - (text height + 10)) / 2 + 9 down; twice those measures on the
// large icon. Returns the pixel height used.
int DrawKeyLabel(gfx::Canvas& canvas, std::string_view label);

}  // namespace tools::command
