#include "gfx/testing/scene.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <map>

namespace gfx::testing {

Bitmap SceneBackground() {
  Bitmap b(SceneWidth, SceneHeight);
  for (int y = 0; y < SceneHeight; ++y)
    for (int x = 0; x < SceneWidth; ++x) b.setPixel(x, y, Rgb(x * 3 + 8, y * 4 + 6, (x * 5 + y * 7) & 0xFF));
  return b;
}

Bitmap SceneSource() {
  Bitmap b(41, 31);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      b.setPixel(x, y, Rgb((x * 37 + y * 11) & 0xFF, (x * 13 + y * 29) & 0xFF, ((x ^ y) * 17) & 0xFF));
  return b;
}

namespace {

const std::map<std::string, std::uint32_t, std::less<>>& RopNames() {
  static const std::map<std::string, std::uint32_t, std::less<>> names = {
      {"SRCCOPY", rop3::SrcCopy},     {"SRCPAINT", rop3::SrcPaint},     {"SRCAND", rop3::SrcAnd},
      {"SRCINVERT", rop3::SrcInvert}, {"SRCERASE", rop3::SrcErase},     {"NOTSRCCOPY", rop3::NotSrcCopy},
      {"NOTSRCERASE", rop3::NotSrcErase}, {"MERGECOPY", rop3::MergeCopy}, {"MERGEPAINT", rop3::MergePaint},
      {"PATCOPY", rop3::PatCopy},     {"PATPAINT", rop3::PatPaint},     {"PATINVERT", rop3::PatInvert},
      {"DSTINVERT", rop3::DstInvert}, {"BLACKNESS", rop3::Blackness},   {"WHITENESS", rop3::Whiteness},
  };
  return names;
}

bool ReadNumber(std::string_view t, long long& v) {
  int base = 10;
  bool neg = false;
  if (!t.empty() && t[0] == '-') {
    neg = true;
    t.remove_prefix(1);
  }
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  if (t.empty()) return false;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  if (neg) v = -v;
  return true;
}

}  // namespace

bool ParseScene(std::string_view script, std::vector<SceneOp>& out, std::string& error) {
  out.clear();
  std::size_t i = 0;
  while (i < script.size()) {
    SceneOp op;
    bool any = false;
    while (i < script.size() && script[i] != ';') {
      const char c = script[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
        continue;
      }
      if (c == '"') {
        const std::size_t end = script.find('"', i + 1);
        if (end == std::string_view::npos) {
          error = "unclosed text in '" + op.verb + "'";
          return false;
        }
        op.text = std::string(script.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      std::size_t end = i;
      while (end < script.size() && script[end] != ';' && !std::isspace(static_cast<unsigned char>(script[end])))
        ++end;
      const std::string_view tok = script.substr(i, end - i);
      i = end;
      if (!any) {
        op.verb = std::string(tok);
        any = true;
        continue;
      }
      long long v = 0;
      if (tok[0] == '#') {
        if (tok.size() != 7 || !ReadNumber("0x" + std::string(tok.substr(1)), v)) {
          error = "bad colour '" + std::string(tok) + "' in '" + op.verb + "'";
          return false;
        }
        op.n.push_back(Rgb(static_cast<int>(v >> 16), static_cast<int>(v >> 8), static_cast<int>(v)));
      } else if (ReadNumber(tok, v)) {
        op.n.push_back(v);
      } else if (auto it = RopNames().find(tok); it != RopNames().end()) {
        op.n.push_back(it->second);
      } else {
        op.w.emplace_back(tok);
      }
    }
    if (i < script.size()) ++i;  // the ';'
    if (any) out.push_back(std::move(op));
  }
  return true;
}

namespace {

struct Reader {
  const SceneOp& op;
  std::string& error;

  bool Need(std::size_t numbers, std::size_t words = 0) const {
    if (op.n.size() >= numbers && op.w.size() >= words) return true;
    error = "'" + op.verb + "' needs " + std::to_string(numbers) + " number(s) and " +
            std::to_string(words) + " word(s)";
    return false;
  }
  [[nodiscard]] int I(std::size_t k) const { return static_cast<int>(op.n[k]); }
  [[nodiscard]] std::vector<Point> Points(std::size_t from) const {
    std::vector<Point> p;
    for (std::size_t k = from; k + 1 < op.n.size(); k += 2) p.push_back({I(k), I(k + 1)});
    return p;
  }
  bool Bad(const std::string& what) const {
    error = "'" + op.verb + "': " + what;
    return false;
  }
};

bool PenStyleOf(const std::string& s, PenStyle& out) {
  static const std::map<std::string, PenStyle, std::less<>> m = {
      {"solid", PenStyle::Solid},     {"dash", PenStyle::Dash},   {"dot", PenStyle::Dot},
      {"dashdot", PenStyle::DashDot}, {"dashdotdot", PenStyle::DashDotDot},
      {"null", PenStyle::Clear},      {"insideframe", PenStyle::InsideFrame}};
  const auto it = m.find(s);
  if (it == m.end()) return false;
  out = it->second;
  return true;
}

bool HatchOf(const std::string& s, HatchStyle& out) {
  static const std::map<std::string, HatchStyle, std::less<>> m = {
      {"horizontal", HatchStyle::Horizontal}, {"vertical", HatchStyle::Vertical},
      {"fdiagonal", HatchStyle::ForwardDiagonal}, {"bdiagonal", HatchStyle::BackwardDiagonal},
      {"cross", HatchStyle::Cross},           {"diagcross", HatchStyle::DiagonalCross}};
  const auto it = m.find(s);
  if (it == m.end()) return false;
  out = it->second;
  return true;
}

bool ClipOf(const Reader& r, Region& out) {
  if (!r.Need(0, 1)) return false;
  const std::string& kind = r.op.w[0];
  if (kind == "rect" && r.Need(4, 1)) out = Region::FromRect({r.I(0), r.I(1), r.I(2), r.I(3)});
  else if (kind == "ellipse" && r.Need(4, 1)) out = Region::Ellipse({r.I(0), r.I(1), r.I(2), r.I(3)});
  else if (kind == "roundrect" && r.Need(6, 1))
    out = Region::RoundRect({r.I(0), r.I(1), r.I(2), r.I(3)}, r.I(4), r.I(5));
  else if (kind == "polygon" && r.Need(6, 2))
    out = Region::Polygon(r.Points(0), r.op.w[1] == "winding" ? FillMode::Winding : FillMode::Alternate);
  else return r.Bad("unknown clip '" + kind + "'");
  return true;
}

}  // namespace

bool DrawScene(std::span<const SceneOp> ops, Canvas& c, std::string& error) {
  static const Bitmap source = SceneSource();
  for (const SceneOp& op : ops) {
    error.clear();  // a failed Need() below leaves its own message
    const Reader r{op, error};
    const std::string& v = op.verb;
    if (v == "pen") {
      if (!r.Need(2, 1)) return false;
      Pen p;
      if (!PenStyleOf(op.w[0], p.style)) return r.Bad("unknown style " + op.w[0]);
      p.width = r.I(0);
      p.color = static_cast<Color>(op.n[1]);
      for (std::size_t k = 1; k < op.w.size(); ++k) {
        const std::string& a = op.w[k];
        if (a == "round") p.cap = LineCap::Round;
        else if (a == "square") p.cap = LineCap::Square;
        else if (a == "flat") p.cap = LineCap::Flat;
        else if (a == "joinround") p.join = LineJoin::Round;
        else if (a == "bevel") p.join = LineJoin::Bevel;
        else if (a == "miter") p.join = LineJoin::Miter;
        else return r.Bad("unknown pen word " + a);
      }
      c.setPen(p);
    } else if (v == "brush") {
      if (!r.Need(0, 1)) return false;
      const std::string& kind = op.w[0];
      if (kind == "solid" && r.Need(1, 1)) c.setBrush(Brush::Solid(static_cast<Color>(op.n[0])));
      else if (kind == "clear") c.setBrush(Brush::clear());
      else if (kind == "hatch" && r.Need(1, 2)) {
        HatchStyle h{};
        if (!HatchOf(op.w[1], h)) return r.Bad("unknown hatch " + op.w[1]);
        c.setBrush(Brush::Hatched(h, static_cast<Color>(op.n[0])));
      } else if (kind == "pattern" && r.Need(8, 1)) {
        PatternBits bits{};
        for (int k = 0; k < 8; ++k) bits[k] = static_cast<std::uint8_t>(op.n[k]);
        c.setBrush(Brush::pattern(bits));
      } else return r.Bad("unknown brush " + kind);
    } else if (v == "textcolor" && r.Need(1)) {
      c.setTextColor(static_cast<Color>(op.n[0]));
    } else if (v == "bkcolor" && r.Need(1)) {
      c.setBackgroundColor(static_cast<Color>(op.n[0]));
    } else if (v == "bkmode" && r.Need(0, 1)) {
      c.setBackgroundMode(op.w[0] == "transparent" ? BackgroundMode::Transparent : BackgroundMode::Opaque);
    } else if (v == "rop2" && r.Need(1)) {
      if (op.n[0] < 1 || op.n[0] > 16) return r.Bad("mix out of range");
      c.setRop2(static_cast<Rop2>(op.n[0]));
    } else if (v == "fillmode" && r.Need(0, 1)) {
      c.setPolygonFillMode(op.w[0] == "winding" ? FillMode::Winding : FillMode::Alternate);
    } else if (v == "origin" && r.Need(2)) {
      c.setBrushOrigin({r.I(0), r.I(1)});
    } else if (v == "clip") {
      if (!op.w.empty() && op.w[0] == "none") {
        c.ClearClip();
        continue;
      }
      Region clip;
      if (!ClipOf(r, clip)) return false;
      c.setClip(clip);
    } else if (v == "moveto" && r.Need(2)) {
      c.MoveTo(r.I(0), r.I(1));
    } else if (v == "lineto" && r.Need(2)) {
      c.LineTo(r.I(0), r.I(1));
    } else if (v == "polyline" && r.Need(4)) {
      c.Polyline(r.Points(0));
    } else if (v == "polygon" && r.Need(4)) {
      c.Polygon(r.Points(0));
    } else if (v == "rect" && r.Need(4)) {
      c.Rectangle(r.I(0), r.I(1), r.I(2), r.I(3));
    } else if (v == "ellipse" && r.Need(4)) {
      c.Ellipse(r.I(0), r.I(1), r.I(2), r.I(3));
    } else if (v == "roundrect" && r.Need(6)) {
      c.RoundRect(r.I(0), r.I(1), r.I(2), r.I(3), r.I(4), r.I(5));
    } else if (v == "fillrect" && r.Need(4)) {
      c.FillRect({r.I(0), r.I(1), r.I(2), r.I(3)}, c.brush());
    } else if (v == "framerect" && r.Need(4)) {
      c.FrameRect({r.I(0), r.I(1), r.I(2), r.I(3)}, c.brush());
    } else if (v == "fillregion") {
      Region region;
      if (!ClipOf(r, region)) return false;
      c.FillRegion(region, c.brush());
    } else if (v == "focusrect" && r.Need(4)) {
      c.DrawFocusRect({r.I(0), r.I(1), r.I(2), r.I(3)});
    } else if (v == "flood" && r.Need(3, 1)) {
      (void)c.FloodFill(r.I(0), r.I(1), static_cast<Color>(op.n[2]),
                        op.w[0] == "surface" ? FloodMode::Surface : FloodMode::Border);
    } else if (v == "patblt" && r.Need(5)) {
      (void)c.PatBlt(r.I(0), r.I(1), r.I(2), r.I(3), static_cast<std::uint32_t>(op.n[4]));
    } else if (v == "bitblt" && r.Need(7)) {
      (void)c.BitBlt(r.I(0), r.I(1), r.I(2), r.I(3), &source, r.I(4), r.I(5),
                     static_cast<std::uint32_t>(op.n[6]));
    } else if (v == "stretchblt" && r.Need(8)) {
      const std::uint32_t rop = op.n.size() > 8 ? static_cast<std::uint32_t>(op.n[8]) : rop3::SrcCopy;
      (void)c.StretchBlt(r.I(0), r.I(1), r.I(2), r.I(3), source, r.I(4), r.I(5), r.I(6), r.I(7), rop);
    } else if (v == "transparentblt" && r.Need(9)) {
      (void)c.TransparentBlt(r.I(0), r.I(1), r.I(2), r.I(3), source, r.I(4), r.I(5), r.I(6), r.I(7),
                             static_cast<Color>(op.n[8]));
    } else if (v == "font" && r.Need(1, 1)) {
      Font f;
      f.face = op.w[0];
      f.size = r.I(0);
      f.color = c.state().textColor;
      const Color keep = c.state().textColor;
      c.setFont(f);
      c.setTextColor(keep);
    } else if (v == "textout" && r.Need(2)) {
      c.TextOut(r.I(0), r.I(1), op.text);
    } else if (v == "drawtext" && r.Need(5)) {
      (void)c.DrawText({r.I(0), r.I(1), r.I(2), r.I(3)}, op.text, static_cast<unsigned>(op.n[4]));
    } else {
      if (error.empty()) error = "unknown command '" + v + "'";
      return false;
    }
  }
  return true;
}

std::uint64_t PictureHash(const Bitmap& b) {
  std::uint64_t h = 1469598103934665603ULL;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const Pixel p = b.row(y)[x] & RgbMask;
      for (int k = 0; k < 24; k += 8) {
        h ^= (p >> k) & 0xFF;
        h *= 1099511628211ULL;
      }
    }
  return h;
}

std::map<std::string, std::uint64_t> ReadPictureHashes(const std::string& path) {
  std::map<std::string, std::uint64_t> out;
  std::ifstream in(path);
  std::string name, hex;
  while (in >> name >> hex) out[name] = std::stoull(hex, nullptr, 16);
  return out;
}

}  // namespace gfx::testing
