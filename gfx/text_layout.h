// Laying text out in a rectangle the way the platform's DrawText does: lines
// broken at explicit line breaks and, on request, between words; aligned left,
// centred or right; a single line centred or put at the bottom; an end ellipsis
// for a line too wide.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "gfx/font.h"
#include "gfx/types.h"

namespace gfx {

// Format flags for Canvas::DrawText, combined with |. The values are the
// platform's, so a caller porting a DrawText call keeps its constants.
namespace text_format {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned VCenter = 0x4;     // single line only
inline constexpr unsigned Bottom = 0x8;      // single line only
inline constexpr unsigned WordBreak = 0x10;  // break between words; a word wider than the line stays whole
inline constexpr unsigned SingleLine = 0x20; // line breaks are not obeyed
inline constexpr unsigned NoClip = 0x100;    // draw outside the rectangle too
inline constexpr unsigned CalcRect = 0x400;  // only measure: the rectangle grows or shrinks to the text
// As a multi-line edit box shows text: with WordBreak a word wider than the
// line breaks between characters, and a line the rectangle cannot show whole
// is left out.
inline constexpr unsigned EditControl = 0x2000;
inline constexpr unsigned EndEllipsis = 0x8000;  // a line too wide ends in "..." within the rectangle
}  // namespace text_format

inline constexpr std::string_view Ellipsis = "...";

// One laid-out line: the bytes [begin, end) of the text, then "..." if
// ellipsis is set; its cell's top-left corner and its advance width.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool ellipsis = false;
  int x = 0;
  int y = 0;
  int width = 0;
};

// Lays text out in rect with the face's advances; lines reuses its storage.
// Returns the height used: the lines' height, or for VCenter and Bottom the
// distance from rect.top to the bottom of the line.
int LayOutText(const FontFace& face, const Rect& rect, std::string_view text, unsigned format,
               std::vector<TextLine>& lines);

}  // namespace gfx
