// The simulated desktop's screen: a retained framebuffer over the virtual
// screen. Windows paint their visible part into it when Windows would have them
// paint (shown, moved, raised, uncovered, presented, repainted by their
// program); nothing else touches it, so a window hidden leaving its picture and
// a picture put straight on the screen stay until the windows beneath repaint.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "base/strings.h"
#include "gfx/canvas.h"
#include "gfx/region.h"
#include "platform/messages.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_forms.h"

namespace platform::sim {
namespace {

bool Empty(Rect r) { return r.right <= r.left || r.bottom <= r.top; }

Rect Intersection(Rect a, Rect b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return Empty(r) ? Rect{} : r;
}

gfx::Rect ToGfx(Rect r) { return {r.left, r.top, r.right, r.bottom}; }

// What a foreign program paints its window with when nobody said: a light
// colour picked by the class name, so that neighbouring windows differ.
gfx::Color ColorByClass(const std::string& className) {
  static constexpr gfx::Color Palette[] = {gfx::Rgb(245, 245, 240), gfx::Rgb(228, 238, 250), gfx::Rgb(250, 234, 214),
                                           gfx::Rgb(224, 244, 224), gfx::Rgb(246, 226, 240), gfx::Rgb(234, 234, 250)};
  std::uint32_t h = 2166136261u;
  for (char c : base::LowerCase(className)) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return Palette[h % (sizeof Palette / sizeof Palette[0])];
}

void CopyRows(gfx::Bitmap& to, Point toAt, const gfx::Bitmap& from, Rect fromArea) {
  for (int y = fromArea.top; y < fromArea.bottom; ++y)
    std::memcpy(to.row(toAt.y + y - fromArea.top) + toAt.x, from.row(y) + fromArea.left,
                static_cast<std::size_t>(fromArea.Width()) * sizeof(gfx::Pixel));
}

}  // namespace

void SimDesktop::ResizeFramebuffer() {
  Rect r = monitors_.empty() ? Rect{} : monitors_.front();
  for (const auto& m : monitors_)
    r = {std::min(r.left, m.left), std::min(r.top, m.top), std::max(r.right, m.right), std::max(r.bottom, m.bottom)};
  screenArea_ = r;
  framebuffer_.Create(r.Width(), r.Height(), 0);
  onScreen_.clear();
  gfx::Region off = gfx::Region::FromRect(ToGfx(r));
  for (const auto& m : monitors_) off = off.Subtracted(gfx::Region::FromRect(ToGfx(m)));
  offMonitors_ = off;
}

std::vector<SimWindow*> SimDesktop::ShownBottomUp() {
  std::vector<SimWindow*> out;
  // Ordinary windows under the topmost ones, each band in z-order.
  for (int band = 0; band < 2; ++band)
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
      SimWindow& w = windows_.at(*it);
      // The shell's desktop windows show what the desktop window paints.
      if (!w.visible || w.minimized || w.handle == desktopWindow_ || w.handle == progman_ ||
          w.handle == workerW_ || w.topmost != (band == 1))
        continue;
      out.push_back(&w);
    }
  return out;
}

const gfx::Bitmap& SimDesktop::Painted(SimWindow& w) {
  const bool desk = w.handle == desktopWindow_;
  const Rect bounds = desk ? screenArea_ : w.spec.bounds;
  for (auto& [h, form] : forms_)
    if (form.window == w.handle) {
      // Forms change control by control; they are drawn afresh each time.
      w.painted = RenderForm(*this, form);
      return w.painted;
    }
  if (w.paintedValid && w.painted.width() == bounds.Width() && w.painted.height() == bounds.Height()) return w.painted;
  gfx::Color color = desk ? desktopColor : w.color.value_or(ColorByClass(w.spec.className));
  w.painted.Create(bounds.Width(), bounds.Height(), color);
  if (!desk && !w.painted.empty() && !w.spec.caption.empty()) {
    // A caption in a corner, so that a screenshot tells the windows apart.
    int light = gfx::RedOf(color) * 3 + gfx::GreenOf(color) * 6 + gfx::BlueOf(color);
    gfx::Canvas canvas(w.painted, &fonts());
    gfx::Font font;
    font.size = 18;
    font.unit = gfx::FontUnit::Pixels;
    font.color = light > 1280 ? gfx::Rgb(32, 32, 32) : gfx::Rgb(240, 240, 240);
    canvas.setFont(font);
    canvas.setBackgroundMode(gfx::BackgroundMode::Transparent);
    canvas.TextOut(16, 12, w.spec.caption);
  }
  w.paintedValid = true;
  return w.painted;
}

gfx::Region SimDesktop::VisibleRegion(SimWindow& w, Rect area) {
  const bool desk = w.handle == desktopWindow_;
  const Rect bounds = desk ? screenArea_ : w.spec.bounds;
  const Rect r = Intersection(Intersection(area, bounds), screenArea_);
  if (Empty(r)) return {};
  auto stack = ShownBottomUp();
  auto above = stack.begin();
  if (!desk) {
    above = std::find(stack.begin(), stack.end(), &w);
    if (above == stack.end()) return {};  // not shown: nothing of it is on the screen
    ++above;
  }
  gfx::Region visible = gfx::Region::FromRect(ToGfx(r));
  for (; above != stack.end() && !visible.empty(); ++above) {
    Rect o = Intersection((*above)->spec.bounds, r);
    if (!Empty(o)) visible = visible.Subtracted(gfx::Region::FromRect(ToGfx(o)));
  }
  return visible;
}

void SimDesktop::PaintRegion(SimWindow& w, const gfx::Region& visible) {
  if (visible.empty() || framebuffer_.empty()) return;
  const Rect bounds = w.handle == desktopWindow_ ? screenArea_ : w.spec.bounds;
  const gfx::Bitmap& source = w.picture ? *w.picture : Painted(w);
  // A picture smaller than the window leaves the rest as it was: nothing paints there.
  const int right = bounds.left + source.width();
  for (int y = visible.bounds().top; y < visible.bounds().bottom; ++y) {
    int sy = y - bounds.top;
    if (sy < 0 || sy >= source.height()) continue;
    gfx::Pixel* dst = framebuffer_.row(y - screenArea_.top);
    const gfx::Pixel* src = source.row(sy);
    for (const gfx::Span& s : visible.row(y)) {
      int x0 = std::max(s.x0, bounds.left), x1 = std::min(s.x1, right);
      if (x1 > x0)
        std::memcpy(dst + (x0 - screenArea_.left), src + (x0 - bounds.left),
                    static_cast<std::size_t>(x1 - x0) * sizeof(gfx::Pixel));
    }
  }
}

void SimDesktop::PaintWindow(SimWindow& w, Rect area) { PaintRegion(w, VisibleRegion(w, area)); }

void SimDesktop::Restack(const std::function<void()>& change) {
  // Windows repaint only what the new stacking uncovers: a window raised that
  // nothing covered paints nothing (what is on the screen there stays).
  std::map<SimWindow*, gfx::Region> before;
  for (SimWindow* w : ShownBottomUp()) before[w] = VisibleRegion(*w, w->spec.bounds);
  change();
  for (SimWindow* w : ShownBottomUp()) {
    gfx::Region now = VisibleRegion(*w, w->spec.bounds);
    auto it = before.find(w);
    PaintRegion(*w, it == before.end() ? now : now.Subtracted(it->second));
  }
}

void SimDesktop::PaintBelow(const SimWindow& w, Rect area) {
  // Called with w already hidden: every shown window that was beneath it, and
  // the desktop, paints its part of the area.
  auto stack = ShownBottomUp();
  std::vector<SimWindow*> below{&windows_.at(desktopWindow_.value)};
  for (SimWindow* x : stack) {
    if (x == &w) continue;
    // Stacking follows the bands and zOrder_ even for a hidden window.
    bool xAbove = x->topmost != w.topmost ? x->topmost
                                          : std::find(zOrder_.begin(), zOrder_.end(), x->handle.value) <
                                                std::find(zOrder_.begin(), zOrder_.end(), w.handle.value);
    if (!xAbove) below.push_back(x);
  }
  for (SimWindow* x : below) PaintWindow(*x, area);
}

bool SimDesktop::CaptureScreen(Rect area, gfx::Bitmap& into) const {
  if (Empty(area)) return false;
  if ((into.width() != area.Width() || into.height() != area.Height()) && !into.Create(area.Width(), area.Height()))
    return false;
  Rect part = Intersection(area, screenArea_);
  if (part != area) into.Fill(0);  // beyond every monitor the screen is black
  if (Empty(part)) return true;
  CopyRows(into, {part.left - area.left, part.top - area.top}, framebuffer_,
           {part.left - screenArea_.left, part.top - screenArea_.top, part.right - screenArea_.left,
            part.bottom - screenArea_.top});
  // Corners of the virtual screen that no monitor shows read black too.
  gfx::Region hidden = offMonitors_.Intersected(ToGfx(part));
  for (int y = hidden.bounds().top; y < hidden.bounds().bottom; ++y)
    for (const gfx::Span& s : hidden.row(y))
      into.FillRect({s.x0 - area.left, y - area.top, s.x1 - area.left, y - area.top + 1}, 0);
  return true;
}

void SimDesktop::SetShown(WindowHandle w, bool visible, bool minimized) {
  SimWindow* win = Window(w);
  if (!win) return;
  bool was = win->visible && !win->minimized;
  win->visible = visible;
  win->minimized = minimized;
  bool now = visible && !minimized;
  if (was && !now) PaintBelow(*win, win->spec.bounds);
  if (!was && now) PaintWindow(*win, win->spec.bounds);
}

void SimDesktop::HideLeavingPicture(WindowHandle w) {
  SimWindow* win = Window(w);
  if (!win) return;
  win->visible = false;
  trace_.Add("window", "hide leaving its picture " + win->spec.className);
}

void SimDesktop::SetWindowBounds(WindowHandle w, Rect bounds) {
  SimWindow* win = Window(w);
  if (!win || win->spec.bounds == bounds) return;
  Rect old = win->spec.bounds;
  if (old.Width() != bounds.Width() || old.Height() != bounds.Height()) win->paintedValid = false;
  win->spec.bounds = bounds;
  if (!win->visible || win->minimized) return;
  PaintWindow(*win, bounds);
  // Where it was and is no more, the windows beneath come through.
  PaintBelow(*win, old);
}

void SimDesktop::RaiseToTop(WindowHandle w) {
  if (std::find(zOrder_.begin(), zOrder_.end(), w.value) == zOrder_.end()) return;
  if (w == progman_ || w == workerW_ || w == desktopWindow_) return;  // they stay at the bottom
  Restack([&] {
    zOrder_.erase(std::find(zOrder_.begin(), zOrder_.end(), w.value));
    zOrder_.insert(zOrder_.begin(), w.value);
    // Owned windows stay above their owner, as on Windows.
    std::vector<std::uint64_t> owned;
    for (auto h : zOrder_)
      if (windows_.at(h).parent == w) owned.push_back(h);
    for (auto o = owned.rbegin(); o != owned.rend(); ++o) {
      zOrder_.erase(std::find(zOrder_.begin(), zOrder_.end(), *o));
      zOrder_.insert(zOrder_.begin(), *o);
    }
  });
}

void SimDesktop::SetTopmostFlag(WindowHandle w, bool topmost) {
  SimWindow* win = Window(w);
  if (!win) return;
  // Either way it goes to the top of its band, as SetWindowPos with
  // HWND_TOPMOST or HWND_NOTOPMOST puts it.
  Restack([&] { win->topmost = topmost; });
  RaiseToTop(w);
}

void SimDesktop::SetPicture(WindowHandle w, const gfx::Bitmap* picture) {
  SimWindow* win = Window(w);
  if (!win) return;
  win->picture = picture;
  win->paintedValid = false;
  PaintWindow(*win, win->spec.bounds);
}

void SimDesktop::PresentPicture(WindowHandle w, Rect dirty) {
  SimWindow* win = Window(w);
  if (!win) return;
  const Rect& b = win->spec.bounds;
  PaintWindow(*win, {b.left + dirty.left, b.top + dirty.top, b.left + dirty.right, b.top + dirty.bottom});
}

void SimDesktop::RepaintWindow(WindowHandle w) {
  SimWindow* win = Window(w);
  if (!win) return;
  win->paintedValid = false;
  PaintWindow(*win, w == desktopWindow_ ? screenArea_ : win->spec.bounds);
}

void SimDesktop::SetWindowColor(WindowHandle w, gfx::Color color) {
  SimWindow* win = Window(w);
  if (!win) return;
  win->color = color;
  RepaintWindow(w);
}

ScreenMark SimDesktop::PutOnScreen(Point at, const gfx::Bitmap& picture) {
  Rect area{at.x, at.y, at.x + picture.width(), at.y + picture.height()};
  OnScreen entry{at, {}};
  if (!CaptureScreen(area, entry.under)) return {};
  Rect part = Intersection(area, screenArea_);
  if (!Empty(part))
    CopyRows(framebuffer_, {part.left - screenArea_.left, part.top - screenArea_.top}, picture,
             {part.left - at.x, part.top - at.y, part.right - at.x, part.bottom - at.y});
  ScreenMark mark{nextScreenMark_++};
  onScreen_[mark.value] = std::move(entry);
  return mark;
}

void SimDesktop::TakeOffScreen(ScreenMark mark) {
  auto it = onScreen_.find(mark.value);
  if (it == onScreen_.end()) return;
  const OnScreen& e = it->second;
  Rect area{e.at.x, e.at.y, e.at.x + e.under.width(), e.at.y + e.under.height()};
  Rect part = Intersection(area, screenArea_);
  if (!Empty(part))
    CopyRows(framebuffer_, {part.left - screenArea_.left, part.top - screenArea_.top}, e.under,
             {part.left - e.at.x, part.top - e.at.y, part.right - e.at.x, part.bottom - e.at.y});
  onScreen_.erase(it);
}

void SimDesktop::SetMonitors(std::vector<Rect> monitors) {
  if (monitors.empty()) return;
  monitors_ = std::move(monitors);
  ResizeFramebuffer();
  const Rect& primary = monitors_.front();
  if (SimWindow* desk = Window(desktopWindow_)) desk->spec.bounds = primary;
  if (SimWindow* bar = Window(taskbarWindow_)) {
    bar->spec.bounds = {primary.left, primary.bottom - 30, primary.right, primary.bottom};
    bar->paintedValid = false;
  }
  PlaceSecondaryTaskbars();
  std::string text = "monitors";
  for (const auto& m : monitors_)
    text += " " + std::to_string(m.left) + "," + std::to_string(m.top) + "," + std::to_string(m.right) + "," +
            std::to_string(m.bottom);
  trace_.Add("screen", text);
  // A display change repaints everything.
  PaintWindow(windows_.at(desktopWindow_.value), screenArea_);
  for (SimWindow* w : ShownBottomUp()) PaintWindow(*w, w->spec.bounds);
  // Windows tells every top-level window: bits per pixel, and the primary size.
  const Message change{msg::DisplayChange, 32,
                       static_cast<std::int64_t>((static_cast<std::uint32_t>(primary.Height()) << 16) |
                                                 static_cast<std::uint32_t>(primary.Width() & 0xFFFF))};
  for (auto& [h, w] : windows_)
    if (w.procedure && !w.parent) queues_[w.process].push_back({w.handle, change});
}

}  // namespace platform::sim
