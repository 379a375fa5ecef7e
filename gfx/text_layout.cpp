#include "gfx/text_layout.h"

#include <algorithm>
#include <string>

namespace gfx {
namespace {

int Advance(const FontFace& face, char32_t c) {
  const AbcWidth w = face.abcWidth(c);
  return w.a + w.b + w.c;
}

// Width of a line when laid out: an int, whatever the text's length.
int Narrow(long long w) { return static_cast<int>(std::clamp<long long>(w, -(1LL << 30), 1LL << 30)); }

struct LineBreak {
  std::size_t end;   // the line's last byte + 1
  std::size_t next;  // where the next line starts
  long long width;
};

// Finds where the line starting at pos ends. Spaces at a break between words
// belong to neither line; a word wider than the line stays whole on a line of
// its own, or with breakWords is broken between characters (every line takes
// at least one character).
LineBreak FindLineEnd(const FontFace& face, std::string_view text, std::size_t pos, long long maxWidth,
                      bool obeyBreaks, bool wrap, bool breakWords) {
  const std::size_t n = text.size();
  long long w = 0;
  std::size_t spaceStart = std::string_view::npos, wordStart = 0;
  long long widthBeforeSpaces = 0;
  bool inSpaces = false, overlong = false;
  for (std::size_t i = pos; i < n;) {
    const std::size_t at = i;
    const char32_t c = NextCodePoint(text, i);
    if (obeyBreaks && (c == U'\r' || c == U'\n')) {
      if (c == U'\r' && i < n && text[i] == '\n') ++i;
      return {at, i, w};
    }
    const int adv = Advance(face, c);
    if (wrap) {
      if (c == U' ' && overlong) {
        std::size_t next = i;
        while (next < n && text[next] == ' ') ++next;
        return {at, next, w};
      }
      if (c == U' ') {
        if (!inSpaces && at > pos) {
          spaceStart = at;
          widthBeforeSpaces = w;
        }
        inSpaces = at > pos || inSpaces;
        w += adv;
        continue;
      }
      if (inSpaces) wordStart = at;
      inSpaces = false;
      if (!overlong && w + adv > maxWidth) {
        if (spaceStart != std::string_view::npos) return {spaceStart, wordStart, widthBeforeSpaces};
        if (!breakWords) overlong = true;
        else if (at > pos) return {at, at, w};
        else return {i, i, adv};
      }
    }
    w += adv;
  }
  return {n, n, w};
}

}  // namespace

int LayOutText(const FontFace& face, const Rect& rect, std::string_view text, unsigned format,
               std::vector<TextLine>& lines) {
  namespace tf = text_format;
  lines.clear();
  const int lineHeight = face.metrics().height;
  const long long width = static_cast<long long>(rect.right) - rect.left;
  const long long height = static_cast<long long>(rect.bottom) - rect.top;
  const bool single = (format & tf::SingleLine) != 0;
  const bool wrap = !single && (format & tf::WordBreak) != 0;
  const bool editControl = (format & tf::EditControl) != 0;
  const int ellipsisWidth = (format & tf::EndEllipsis) ? face.TextExtent(Ellipsis).cx : 0;

  for (std::size_t pos = 0; pos < text.size();) {
    const LineBreak br = FindLineEnd(face, text, pos, width, !single, wrap, editControl);
    const long long top = rect.top + static_cast<long long>(lines.size()) * lineHeight;
    if (editControl && !single && top + lineHeight > rect.bottom) break;
    TextLine line;
    line.begin = pos;
    line.end = br.end;
    long long w = br.width;
    if ((format & tf::EndEllipsis) && w > width) {
      // The longest start of the line that leaves room for the ellipsis.
      long long kept = 0;
      std::size_t end = pos;
      for (std::size_t i = pos; i < br.end;) {
        const int adv = Advance(face, NextCodePoint(text, i));
        if (kept + adv + ellipsisWidth > width) break;
        kept += adv;
        end = i;
      }
      line.end = end;
      line.ellipsis = true;
    }
    // The platform aligns a line by its measured extent, drawn as one string
    // with its ellipsis; a sum of glyph advances can be a pixel off that.
    if (line.ellipsis) {
      std::string shown(text.substr(line.begin, line.end - line.begin));
      shown += Ellipsis;
      w = face.TextExtent(shown).cx;
    } else if (br.width != 0) {
      w = face.TextExtent(text.substr(line.begin, line.end - line.begin)).cx;
    }
    line.width = Narrow(w);
    if (format & tf::Center)
      line.x = Narrow(rect.left + (width - w) / 2);
    else if (format & tf::Right)
      line.x = Narrow(rect.right - w);
    else
      line.x = rect.left;
    // Centred as the platform centres: half the rectangle less half the line,
    // each halved on its own.
    if (single && (format & tf::VCenter))
      line.y = Narrow(rect.top + height / 2 - lineHeight / 2);
    else if (single && (format & tf::Bottom))
      line.y = Narrow(static_cast<long long>(rect.bottom) - lineHeight);
    else
      line.y = Narrow(top);
    lines.push_back(line);
    if (single) break;
    pos = br.next;
  }
  if (lines.empty()) return 0;
  return Narrow(static_cast<long long>(lines.back().y) + lineHeight - rect.top);
}

}  // namespace gfx
