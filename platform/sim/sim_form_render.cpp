// Drawing a simulated form so that a person can look at it: the classic
// dialog look (grey face, bevelled buttons, sunken check boxes, a blue caption
// bar) through our own Canvas, in the sans face that stands for the dialog font.
#include <algorithm>
#include <array>
#include <iterator>

#include "gfx/canvas.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_form_text.h"
#include "platform/sim/sim_forms.h"

namespace platform::sim {
namespace {

constexpr gfx::Color Face = gfx::Rgb(212, 208, 200);
constexpr gfx::Color Light = gfx::Rgb(255, 255, 255);
constexpr gfx::Color Shadow = gfx::Rgb(128, 128, 128);
constexpr gfx::Color DarkShadow = gfx::Rgb(64, 64, 64);
constexpr gfx::Color Text = gfx::Rgb(0, 0, 0);
constexpr gfx::Color CaptionLeft = gfx::Rgb(10, 36, 106);
constexpr gfx::Color CaptionRight = gfx::Rgb(166, 202, 240);
constexpr gfx::Color Selection = gfx::Rgb(10, 36, 106);

struct Painter {
  gfx::Bitmap& bmp;
  gfx::FontService& fonts;
  FormFont font;
  int ox = 0, oy = 0;  // client origin in the bitmap

  void Fill(int l, int t, int r, int b, gfx::Color c) { bmp.FillRect({ox + l, oy + t, ox + r, oy + b}, c); }
  // A raised (or sunken) edge one pixel wide around l, t, r, b.
  void Edge(int l, int t, int r, int b, gfx::Color topLeft, gfx::Color bottomRight) {
    Fill(l, t, r, t + 1, topLeft);
    Fill(l, t, l + 1, b, topLeft);
    Fill(l, b - 1, r, b, bottomRight);
    Fill(r - 1, t, r, b, bottomRight);
  }
  void Lines(const std::vector<std::string>& lines, int x, int y, int width, bool centre, bool enabled,
             bool bold, gfx::Color color = Text) {
    FormFont f = font;
    f.bold = f.bold || bold;
    gfx::Canvas canvas(bmp, &fonts);
    canvas.setFont(GfxFont(fonts, f));
    canvas.setBackgroundMode(gfx::BackgroundMode::Transparent);
    int lineHeight = canvas.fontMetrics().height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      int lx = x + (centre ? (width - canvas.TextExtent(lines[i]).cx) / 2 : 0);
      int ly = y + static_cast<int>(i) * lineHeight;
      if (!enabled) {
        // Greyed text as the system draws it: an embossed white copy under grey.
        canvas.setTextColor(Light);
        canvas.TextOut(ox + lx + 1, oy + ly + 1, lines[i]);
        canvas.setTextColor(Shadow);
      } else {
        canvas.setTextColor(color);
      }
      canvas.TextOut(ox + lx, oy + ly, lines[i]);
    }
  }
  int LineHeight(bool bold) {
    FormFont f = font;
    f.bold = f.bold || bold;
    auto face = OpenFormFont(fonts, f);
    return face ? face->metrics().height : 0;
  }
  std::vector<std::string> Wrap(std::string_view text, int width, bool bold) {
    FormFont f = font;
    f.bold = f.bold || bold;
    auto face = OpenFormFont(fonts, f);
    if (!face) return {};
    return WrapText(*face, text, width);
  }
};

void DrawLabel(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  p.Lines(p.Wrap(c.caption, c.wordWrap ? r.Width() : 0, c.bold), r.left, r.top, r.Width(), false, c.enabled, c.bold);
}

void DrawButton(Painter& p, const ControlSpec& c) {
  Rect r = c.bounds;
  p.Fill(r.left, r.top, r.right, r.bottom, Face);
  if (c.isDefault) {
    p.Edge(r.left, r.top, r.right, r.bottom, Text, Text);
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  p.Edge(r.left, r.top, r.right, r.bottom, Light, DarkShadow);
  p.Edge(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, Face, Shadow);
  int lh = p.LineHeight(c.bold);
  p.Lines({c.caption}, r.left, r.top + (r.Height() - lh) / 2, r.Width(), true, c.enabled, c.bold);
}

void DrawCheckBox(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  constexpr int box = 13;
  int bx = r.left, by = r.top + (r.Height() - box) / 2;
  p.Fill(bx, by, bx + box, by + box, c.enabled ? Light : Face);
  p.Edge(bx, by, bx + box, by + box, Shadow, Light);
  p.Edge(bx + 1, by + 1, bx + box - 1, by + box - 1, DarkShadow, Face);
  if (c.checked) {
    static constexpr std::array<const char*, 7> tick = {"......X", ".....XX", "X...XXX", "XX.XXX.",
                                                        "XXXXX..", ".XXX...", "..X...."};
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if (tick[y][x] == 'X') p.Fill(bx + 3 + x, by + 3 + y, bx + 4 + x, by + 4 + y, c.enabled ? Text : Shadow);
  }
  int lh = p.LineHeight(c.bold);
  p.Lines({c.caption}, r.left + box + 4, r.top + (r.Height() - lh) / 2, r.Width(), false, c.enabled, c.bold);
}

void DrawPicture(Painter& p, const ControlSpec& c) {
  if (!c.picture || c.picture->empty()) return;
  gfx::Canvas canvas(p.bmp, &p.fonts);
  canvas.setStretchMode(gfx::StretchMode::Smooth);
  const Rect& r = c.bounds;
  canvas.StretchBlt(p.ox + r.left, p.oy + r.top, r.Width(), r.Height(), *c.picture, 0, 0, c.picture->width(),
                    c.picture->height());
}

// The sunken white field of edits and combo boxes.
void Field(Painter& p, const Rect& r, bool enabled) {
  p.Fill(r.left, r.top, r.right, r.bottom, enabled ? Light : Face);
  p.Edge(r.left, r.top, r.right, r.bottom, Shadow, Light);
  p.Edge(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, DarkShadow, Face);
}

// A small solid triangle pointing down (or up), centred on cx, cy.
void Arrow(Painter& p, int cx, int cy, bool down, bool enabled) {
  for (int row = 0; row < 4; ++row) {
    int half = down ? 3 - row : row;
    int y = cy - 2 + row;
    p.Fill(cx - half, y, cx + half + 1, y + 1, enabled ? Text : Shadow);
  }
}

void DrawEdit(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  Field(p, r, c.enabled);
  int lh = p.LineHeight(false);
  p.Lines({c.caption}, r.left + 4, r.top + (r.Height() - lh) / 2, r.Width(), false, c.enabled, false);
}

void DrawComboBox(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  Field(p, r, c.enabled);
  constexpr int button = 17;
  Rect b{r.right - 2 - button, r.top + 2, r.right - 2, r.bottom - 2};
  p.Fill(b.left, b.top, b.right, b.bottom, Face);
  p.Edge(b.left, b.top, b.right, b.bottom, Light, DarkShadow);
  Arrow(p, (b.left + b.right) / 2, (b.top + b.bottom) / 2, true, c.enabled);
  if (c.itemIndex >= 0 && c.itemIndex < static_cast<int>(c.items.size())) {
    int lh = p.LineHeight(false);
    p.Lines({c.items[static_cast<std::size_t>(c.itemIndex)]}, r.left + 4, r.top + (r.Height() - lh) / 2,
            r.Width(), false, c.enabled, false);
  }
}

void DrawGroupBox(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  int lh = p.LineHeight(c.bold);
  int top = r.top + lh / 2;
  // The etched frame: a grey line with a white one just inside.
  p.Edge(r.left, top, r.right - 1, r.bottom - 1, Shadow, Shadow);
  p.Edge(r.left + 1, top + 1, r.right, r.bottom, Light, Light);
  if (c.caption.empty()) return;
  auto lines = p.Wrap(c.caption, 0, c.bold);
  FormFont f = p.font;
  auto face = OpenFormFont(p.fonts, f);
  int width = face && !lines.empty() ? face->TextExtent(lines[0]).cx : 0;
  p.Fill(r.left + 6, r.top, r.left + 10 + width, r.top + lh, Face);
  p.Lines({c.caption}, r.left + 8, r.top, width + 4, false, c.enabled, c.bold);
}

void DrawUpDown(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  int mid = r.top + r.Height() / 2;
  for (Rect b : {Rect{r.left, r.top, r.right, mid}, Rect{r.left, mid, r.right, r.bottom}}) {
    p.Fill(b.left, b.top, b.right, b.bottom, Face);
    p.Edge(b.left, b.top, b.right, b.bottom, Light, DarkShadow);
    Arrow(p, (b.left + b.right) / 2, (b.top + b.bottom) / 2, b.top != r.top, c.enabled);
  }
}

// The round sunken box of a radio button, with a dot when it is the choice.
void DrawRadioButton(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  static constexpr std::array<const char*, 12> ring = {"....SSSS....", "..SSDDDDSS..", ".SDD....DDL.", ".SD......FL.",
                                                       "SD........FL", "SD........FL", "SD........FL", "SD........FL",
                                                       ".SF......FL.", ".SFF....FFL.", "..LLFFFFLL..", "....LLLL...."};
  static constexpr std::array<const char*, 4> dot = {".XX.", "XXXX", "XXXX", ".XX."};
  constexpr int box = 12;
  int bx = r.left, by = r.top + (r.Height() - box) / 2;
  p.Fill(bx + 2, by + 2, bx + box - 2, by + box - 2, c.enabled ? Light : Face);
  for (int y = 0; y < box; ++y)
    for (int x = 0; x < box; ++x) {
      const char k = ring[static_cast<std::size_t>(y)][x];
      if (k == '.') continue;
      const gfx::Color col = k == 'S' ? Shadow : k == 'D' ? DarkShadow : k == 'F' ? Face : Light;
      p.Fill(bx + x, by + y, bx + x + 1, by + y + 1, col);
    }
  if (c.checked)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (dot[static_cast<std::size_t>(y)][x] == 'X')
          p.Fill(bx + 4 + x, by + 4 + y, bx + 5 + x, by + 5 + y, c.enabled ? Text : Shadow);
  int lh = p.LineHeight(c.bold);
  p.Lines({c.caption}, r.left + box + 5, r.top + (r.Height() - lh) / 2, r.Width(), false, c.enabled, c.bold);
}

// The slider: a sunken channel, a tick under every position (when they are
// not too dense to tell apart) and a raised thumb at the position.
void DrawTrackBar(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  constexpr int inset = 8;
  int span = std::max(1, c.maximum - c.minimum);
  int width = std::max(1, r.Width() - 2 * inset);
  auto xOf = [&](int position) { return r.left + inset + (position - c.minimum) * width / span; };
  p.Fill(r.left + inset, r.top + 8, r.right - inset, r.top + 12, Face);
  p.Edge(r.left + inset, r.top + 8, r.right - inset, r.top + 12, Shadow, Light);
  if (width / span >= 3)
    for (int pos = c.minimum; pos <= c.maximum; ++pos) p.Fill(xOf(pos), r.top + 22, xOf(pos) + 1, r.top + 26, Text);
  int x = xOf(std::clamp(c.position, c.minimum, c.minimum + span));
  p.Fill(x - 5, r.top + 1, x + 6, r.top + 20, Face);
  p.Edge(x - 5, r.top + 1, x + 6, r.top + 20, Light, DarkShadow);
  p.Edge(x - 4, r.top + 2, x + 5, r.top + 19, Face, c.enabled ? Shadow : Face);
}

// The tabs of the visible pages over a raised frame; the active tab stands a
// little taller and opens into the frame.
void DrawPageControl(Painter& p, const FormSpec& s, const ControlSpec& c) {
  const Rect& r = c.bounds;
  int tabHeight = p.LineHeight(false) + 6;
  p.Fill(r.left, r.top + tabHeight, r.right, r.bottom, Face);
  p.Edge(r.left, r.top + tabHeight, r.right, r.bottom, Light, DarkShadow);
  p.Edge(r.left + 1, r.top + tabHeight + 1, r.right - 1, r.bottom - 1, Face, Shadow);
  auto pages = s.PagesOf(c.name);
  FormFont f = p.font;
  auto face = OpenFormFont(p.fonts, f);
  int x = r.left + 2;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i]->visible) continue;
    int width = (face ? face->TextExtent(pages[i]->caption).cx : 0) + 12;
    bool active = static_cast<int>(i) == c.itemIndex;
    int l = active ? x - 2 : x, t = active ? r.top : r.top + 2, rt = active ? x + width + 2 : x + width;
    p.Fill(l, t, rt, r.top + tabHeight + (active ? 1 : 0), Face);
    p.Fill(l, t, rt, t + 1, Light);
    p.Fill(l, t, l + 1, r.top + tabHeight, Light);
    p.Fill(rt - 1, t, rt, r.top + tabHeight, DarkShadow);
    p.Fill(rt - 2, t + 1, rt - 1, r.top + tabHeight, Shadow);
    p.Lines({pages[i]->caption}, x, t + 3, width, true, c.enabled && pages[i]->enabled, false);
    x += width;
  }
}

void DrawMemo(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  Field(p, r, c.enabled);
  int lh = p.LineHeight(c.bold);
  if (lh <= 0) return;
  auto lines = p.Wrap(c.caption, r.Width() - 8, c.bold);
  // Only the lines that fit inside the field show; the rest is scrolled to.
  std::size_t fit = static_cast<std::size_t>(std::max(0, (r.Height() - 6) / lh));
  if (lines.size() > fit) lines.resize(fit);
  p.Lines(lines, r.left + 4, r.top + 3, r.Width() - 8, false, c.enabled, c.bold);
}

// The rows that fit, scrolled so that the chosen one shows; it is drawn in
// the selection's colours.
void DrawListBox(Painter& p, const ControlSpec& c) {
  const Rect& r = c.bounds;
  Field(p, r, c.enabled);
  const int lh = std::max(1, p.LineHeight(false));
  const int rows = std::max(1, (r.Height() - 4) / lh);
  const int count = static_cast<int>(c.items.size());
  const int top = c.itemIndex >= rows ? c.itemIndex - rows + 1 : 0;
  for (int i = top; i < count && i < top + rows; ++i) {
    const int y = r.top + 2 + (i - top) * lh;
    const bool chosen = i == c.itemIndex;
    if (chosen) p.Fill(r.left + 2, y, r.right - 2, y + lh, c.enabled ? Selection : Shadow);
    p.Lines({c.items[static_cast<std::size_t>(i)]}, r.left + 4, y, r.Width() - 6, false, c.enabled, false,
            chosen ? Light : Text);
  }
}

// One entry per control kind, in the order of the enumeration. A page draws
// nothing of its own: its page control draws its tab.
using DrawFn = void (*)(Painter&, const FormSpec&, const ControlSpec&);
template <void (*F)(Painter&, const ControlSpec&)>
void Plain(Painter& p, const FormSpec&, const ControlSpec& c) {
  F(p, c);
}
void DrawNothing(Painter&, const FormSpec&, const ControlSpec&) {}
constexpr DrawFn Draw[] = {Plain<DrawLabel>,    Plain<DrawButton>,    Plain<DrawCheckBox>, Plain<DrawPicture>,
                           Plain<DrawEdit>,     Plain<DrawComboBox>,  Plain<DrawGroupBox>, Plain<DrawUpDown>,
                           Plain<DrawTrackBar>, DrawPageControl,      DrawNothing,         Plain<DrawMemo>,
                           Plain<DrawListBox>,  Plain<DrawRadioButton>};
static_assert(std::size(Draw) == static_cast<std::size_t>(ControlKind::RadioButton) + 1, "one entry per control kind");

}  // namespace

gfx::Bitmap RenderForm(SimDesktop& desktop, const SimForm& form) {
  const FormSpec& s = form.spec;
  int fw = s.border ? FrameWidth : 0, ch = s.border ? CaptionHeight : 0;
  gfx::Bitmap bmp(s.clientWidth + 2 * fw, s.clientHeight + 2 * fw + ch, Face);
  if (bmp.empty()) return bmp;
  Painter p{bmp, desktop.fonts(), s.font};
  if (s.border) {
    int w = bmp.width(), h = bmp.height();
    p.Edge(0, 0, w, h, Face, DarkShadow);
    p.Edge(1, 1, w - 1, h - 1, Light, Shadow);
    for (int x = fw; x < w - fw; ++x) {
      // The caption bar's gradient, left to right.
      int t = (x - fw) * 256 / std::max(1, w - 2 * fw);
      auto mix = [&](int a, int b) { return a + (b - a) * t / 256; };
      gfx::Color c = gfx::Rgb(mix(gfx::RedOf(CaptionLeft), gfx::RedOf(CaptionRight)),
                              mix(gfx::GreenOf(CaptionLeft), gfx::GreenOf(CaptionRight)),
                              mix(gfx::BlueOf(CaptionLeft), gfx::BlueOf(CaptionRight)));
      bmp.FillRect({x, fw, x + 1, fw + ch - 2}, c);
    }
    int lh = p.LineHeight(true);
    p.Lines({s.caption}, fw + 4, fw + (ch - 2 - lh) / 2, w, false, true, true, Light);
  }
  p.ox = fw;
  p.oy = fw + ch;
  for (const auto& c : s.controls) {
    if (!s.Shows(c)) continue;
    Painter cp = p;
    if (c.fontSize > 0) cp.font.points = c.fontSize;
    Draw[static_cast<int>(c.kind)](cp, s, c);
  }
  return bmp;
}

}  // namespace platform::sim
