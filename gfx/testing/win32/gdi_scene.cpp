// The same scene commands drawn by the platform's GDI into a 32-bit DIB
// section: the reference the raster engine is held to.
#include "gfx/testing/win32/gdi_scene.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gfx/font.h"

namespace gfx::testing {

namespace {

// A 32-bit top-down DIB section selected into its own memory DC.
struct DibDc {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  Pixel* bits = nullptr;
  int w = 0, h = 0;

  DibDc(const Bitmap& from) : w(from.width()), h(from.height()) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    void* p = nullptr;
    bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<Pixel*>(p);
    if (!bmp || !bits) return;
    old = SelectObject(dc, bmp);
    for (int y = 0; y < h; ++y) std::memcpy(bits + y * w, from.row(y), static_cast<std::size_t>(w) * 4);
  }
  ~DibDc() {
    if (old) SelectObject(dc, old);
    if (bmp) DeleteObject(bmp);
    if (dc) DeleteDC(dc);
  }
  DibDc(const DibDc&) = delete;
  DibDc& operator=(const DibDc&) = delete;
};

// Keeps every object a scene creates and deletes them once the stock objects
// are back in the DC.
class Objects {
 public:
  explicit Objects(HDC dc) : dc_(dc) {}
  ~Objects() {
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    for (HGDIOBJ o : made_) DeleteObject(o);
  }
  Objects(const Objects&) = delete;
  Objects& operator=(const Objects&) = delete;
  void Select(HGDIOBJ o, bool stock = false) {
    SelectObject(dc_, o);
    if (!stock) made_.push_back(o);
  }
  [[nodiscard]] HBRUSH brush() const { return static_cast<HBRUSH>(GetCurrentObject(dc_, OBJ_BRUSH)); }

 private:
  HDC dc_;
  std::vector<HGDIOBJ> made_;
};

bool Fail(std::string& error, const SceneOp& op, const char* what) {
  error = "'" + op.verb + "': " + what;
  return false;
}

HPEN MakePen(const SceneOp& op, std::string& error) {
  static const std::map<std::string, DWORD> styles = {
      {"solid", PS_SOLID}, {"dash", PS_DASH}, {"dot", PS_DOT}, {"dashdot", PS_DASHDOT},
      {"dashdotdot", PS_DASHDOTDOT}, {"null", PS_NULL}, {"insideframe", PS_INSIDEFRAME}};
  const auto it = styles.find(op.w[0]);
  if (it == styles.end()) {
    Fail(error, op, "unknown style");
    return nullptr;
  }
  const int width = static_cast<int>(op.n[0]);
  const COLORREF color = static_cast<COLORREF>(op.n[1]);
  DWORD cap = PS_ENDCAP_ROUND, join = PS_JOIN_ROUND;
  bool extended = false;
  for (std::size_t k = 1; k < op.w.size(); ++k) {
    const std::string& a = op.w[k];
    extended = true;
    if (a == "round") cap = PS_ENDCAP_ROUND;
    else if (a == "square") cap = PS_ENDCAP_SQUARE;
    else if (a == "flat") cap = PS_ENDCAP_FLAT;
    else if (a == "joinround") join = PS_JOIN_ROUND;
    else if (a == "bevel") join = PS_JOIN_BEVEL;
    else if (a == "miter") join = PS_JOIN_MITER;
  }
  if (!extended) return CreatePen(static_cast<int>(it->second), width, color);
  LOGBRUSH lb{BS_SOLID, color, 0};
  return ExtCreatePen(PS_GEOMETRIC | it->second | cap | join, static_cast<DWORD>(width), &lb, 0, nullptr);
}

HBRUSH MakeBrush(const SceneOp& op, std::string& error) {
  const std::string& kind = op.w[0];
  if (kind == "solid") return CreateSolidBrush(static_cast<COLORREF>(op.n[0]));
  if (kind == "clear") return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  if (kind == "hatch") {
    static const std::map<std::string, int> hatches = {
        {"horizontal", HS_HORIZONTAL}, {"vertical", HS_VERTICAL}, {"fdiagonal", HS_FDIAGONAL},
        {"bdiagonal", HS_BDIAGONAL},   {"cross", HS_CROSS},       {"diagcross", HS_DIAGCROSS}};
    const auto it = hatches.find(op.w[1]);
    if (it == hatches.end()) return nullptr;
    return CreateHatchBrush(it->second, static_cast<COLORREF>(op.n[0]));
  }
  if (kind == "pattern") {
    WORD rows[8];
    for (int k = 0; k < 8; ++k) rows[k] = static_cast<WORD>(op.n[k] & 0xFF);
    // Monochrome bitmap rows are word aligned; the byte that counts comes first.
    HBITMAP mono = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH b = CreatePatternBrush(mono);
    DeleteObject(mono);
    return b;
  }
  Fail(error, op, "unknown brush");
  return nullptr;
}

HRGN MakeRegion(const SceneOp& op, std::size_t word = 0) {
  const std::string& kind = op.w[word];
  auto I = [&](std::size_t k) { return static_cast<int>(op.n[k]); };
  if (kind == "rect") return CreateRectRgn(I(0), I(1), I(2), I(3));
  if (kind == "ellipse") return CreateEllipticRgn(I(0), I(1), I(2), I(3));
  if (kind == "roundrect") return CreateRoundRectRgn(I(0), I(1), I(2), I(3), I(4), I(5));
  if (kind == "polygon") {
    std::vector<POINT> p;
    for (std::size_t k = 0; k + 1 < op.n.size(); k += 2) p.push_back({I(k), I(k + 1)});
    return CreatePolygonRgn(p.data(), static_cast<int>(p.size()),
                            op.w[word + 1] == "winding" ? WINDING : ALTERNATE);
  }
  return nullptr;
}

std::vector<POINT> PointsOf(const SceneOp& op) {
  std::vector<POINT> p;
  for (std::size_t k = 0; k + 1 < op.n.size(); k += 2)
    p.push_back({static_cast<LONG>(op.n[k]), static_cast<LONG>(op.n[k + 1])});
  return p;
}

}  // namespace

bool DrawSceneWithGdi(std::span<const SceneOp> ops, Bitmap& inOut, std::string& error) {
  DibDc target(inOut);
  const Bitmap sourcePicture = SceneSource();
  DibDc source(sourcePicture);
  if (!target.bits || !source.bits) {
    error = "no DIB section";
    return false;
  }
  HDC dc = target.dc;
  // Nearest sampling, as the engine's default stretch mode.
  SetStretchBltMode(dc, COLORONCOLOR);
  Objects sel(dc);
  for (const SceneOp& op : ops) {
    const std::string& v = op.verb;
    auto I = [&](std::size_t k) { return static_cast<int>(op.n[k]); };
    if (v == "pen") {
      HPEN p = MakePen(op, error);
      if (!p) return false;
      sel.Select(p);
    } else if (v == "brush") {
      HBRUSH b = MakeBrush(op, error);
      if (!b) return false;
      sel.Select(b, op.w[0] == "clear");
    } else if (v == "textcolor") {
      SetTextColor(dc, static_cast<COLORREF>(op.n[0]));
    } else if (v == "bkcolor") {
      SetBkColor(dc, static_cast<COLORREF>(op.n[0]));
    } else if (v == "bkmode") {
      SetBkMode(dc, op.w[0] == "transparent" ? TRANSPARENT : OPAQUE);
    } else if (v == "rop2") {
      SetROP2(dc, I(0));
    } else if (v == "fillmode") {
      SetPolyFillMode(dc, op.w[0] == "winding" ? WINDING : ALTERNATE);
    } else if (v == "origin") {
      SetBrushOrgEx(dc, I(0), I(1), nullptr);
    } else if (v == "clip") {
      if (op.w[0] == "none") {
        SelectClipRgn(dc, nullptr);
        continue;
      }
      HRGN r = MakeRegion(op);
      if (!r) return Fail(error, op, "unknown clip");
      SelectClipRgn(dc, r);
      DeleteObject(r);
    } else if (v == "moveto") {
      MoveToEx(dc, I(0), I(1), nullptr);
    } else if (v == "lineto") {
      LineTo(dc, I(0), I(1));
    } else if (v == "polyline") {
      const auto p = PointsOf(op);
      Polyline(dc, p.data(), static_cast<int>(p.size()));
    } else if (v == "polygon") {
      const auto p = PointsOf(op);
      Polygon(dc, p.data(), static_cast<int>(p.size()));
    } else if (v == "rect") {
      Rectangle(dc, I(0), I(1), I(2), I(3));
    } else if (v == "ellipse") {
      Ellipse(dc, I(0), I(1), I(2), I(3));
    } else if (v == "roundrect") {
      RoundRect(dc, I(0), I(1), I(2), I(3), I(4), I(5));
    } else if (v == "fillrect") {
      const RECT r{I(0), I(1), I(2), I(3)};
      FillRect(dc, &r, sel.brush());
    } else if (v == "framerect") {
      const RECT r{I(0), I(1), I(2), I(3)};
      FrameRect(dc, &r, sel.brush());
    } else if (v == "fillregion") {
      HRGN r = MakeRegion(op);
      if (!r) return Fail(error, op, "unknown region");
      FillRgn(dc, r, sel.brush());
      DeleteObject(r);
    } else if (v == "focusrect") {
      const RECT r{I(0), I(1), I(2), I(3)};
      DrawFocusRect(dc, &r);
    } else if (v == "flood") {
      ExtFloodFill(dc, I(0), I(1), static_cast<COLORREF>(op.n[2]),
                   op.w[0] == "surface" ? FLOODFILLSURFACE : FLOODFILLBORDER);
    } else if (v == "patblt") {
      PatBlt(dc, I(0), I(1), I(2), I(3), static_cast<DWORD>(op.n[4]));
    } else if (v == "bitblt") {
      BitBlt(dc, I(0), I(1), I(2), I(3), source.dc, I(4), I(5), static_cast<DWORD>(op.n[6]));
    } else if (v == "stretchblt") {
      const DWORD rop = op.n.size() > 8 ? static_cast<DWORD>(op.n[8]) : SRCCOPY;
      StretchBlt(dc, I(0), I(1), I(2), I(3), source.dc, I(4), I(5), I(6), I(7), rop);
    } else if (v == "transparentblt") {
      GdiTransparentBlt(dc, I(0), I(1), I(2), I(3), source.dc, I(4), I(5), I(6), I(7),
                        static_cast<UINT>(op.n[8]));
    } else if (v == "font") {
      Font f;
      f.face = op.w[0];
      f.size = I(0);
      LOGFONTA lf{};
      lf.lfHeight = -FontPixelSize(f, 96);
      lf.lfWeight = FW_NORMAL;
      lf.lfCharSet = DEFAULT_CHARSET;
      lf.lfOutPrecision = OUT_TT_PRECIS;
      lf.lfQuality = ANTIALIASED_QUALITY;
      lstrcpynA(lf.lfFaceName, op.w[0].c_str(), LF_FACESIZE);
      sel.Select(CreateFontIndirectA(&lf));
    } else if (v == "textout") {
      TextOutA(dc, I(0), I(1), op.text.c_str(), static_cast<int>(op.text.size()));
    } else if (v == "drawtext") {
      std::wstring w(op.text.size(), L'\0');
      w.resize(static_cast<std::size_t>(MultiByteToWideChar(
          CP_UTF8, 0, op.text.data(), static_cast<int>(op.text.size()), w.data(), static_cast<int>(w.size()))));
      RECT rc{I(0), I(1), I(2), I(3)};
      DrawTextW(dc, w.c_str(), static_cast<int>(w.size()), &rc, static_cast<UINT>(op.n[4]));
    } else {
      return Fail(error, op, "not known to the platform drawer");
    }
  }
  GdiFlush();
  for (int y = 0; y < target.h; ++y) {
    Pixel* row = inOut.row(y);
    for (int x = 0; x < target.w; ++x) row[x] = target.bits[y * target.w + x] & RgbMask;
  }
  return true;
}

}  // namespace gfx::testing
