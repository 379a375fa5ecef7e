#include "tools/common/slide_show.h"

#include <vector>

#include "base/program_state.h"
#include "platform/platform.h"
#include "session/A_prefs.h"
#include "session/program_window.h"
#include "session/session_state.h"
#include "shared/event_codes.h"
#include "tools/common/slide_geometry.h"
#include "triggers/a_trigger.h"

namespace tools::common {
namespace {

using platform::AutomationStatus;

platform::SlideShowAutomation& Automation() { return platform::os().slideShow(); }
bool Ok(AutomationStatus s) { return s == AutomationStatus::Ok; }

// The application's frame window class of each version, oldest first.
constexpr const char* FrameClasses[] = {"PP9FrameClass", "PP10FrameClass", "PP11FrameClass", "PP12FrameClass"};

// The last slide number with an event of its own.
constexpr int LastSlideWithEvent = shared::EvSlideLast - shared::EvPreviousSlide;

}  // namespace

SlideShowState& SlideShow() { return base::CurrentProgram().Get<SlideShowState>(); }

platform::WindowHandle FindPowerpointWindow() {
  auto& w = platform::os().windows();
  for (const char* cls : FrameClasses)
    if (platform::WindowHandle h = w.Find(cls, ""); h && w.IsWindow(h)) return h;
  return {};
}

bool PowerpointRunning() { return static_cast<bool>(FindPowerpointWindow()); }

bool ConnectToPowerpoint() { return Ok(Automation().Connect()); }

bool PowerpointSlideshowRunning() {
  SlideShowInfo& info = SlideShow().Info;
  info = {};
  if (!PowerpointRunning() || !ConnectToPowerpoint()) return false;
  auto& a = Automation();
  int windows = 0, position = 0, slides = 0;
  platform::PointsRect r;
  double slideWidth = 0, slideHeight = 0;
  if (!Ok(a.ShowWindowCount(windows)) || windows <= 0) return false;
  if (!Ok(a.ShowWindowRect(r)) || !Ok(a.CurrentShowPosition(position)) || !Ok(a.SlideCount(slides)) ||
      !Ok(a.MasterSize(slideWidth, slideHeight)))
    return false;
  // The current slide must be one of the presentation's.
  if (position < 1 || position > slides) return false;
  platform::Point ppi = platform::os().screen().PixelsPerInch();
  SlideShowInfo next;
  next.ShowPosition = position;
  next.WindowLeft = PointsToPixels(r.left, ppi.x);
  next.WindowWidth = PointsToPixels(r.width, ppi.x);
  next.WindowTop = PointsToPixels(r.top, ppi.y);
  next.WindowHeight = PointsToPixels(r.height, ppi.y);
  next.SlideWidth = slideWidth;
  next.SlideHeight = slideHeight;
  auto fit = FitSlide(next.WindowWidth, next.WindowHeight, slideWidth, slideHeight);
  if (!fit) return false;
  next.SlideScale = fit->SlideScale;
  next.SlideOffsetX = fit->SlideOffsetX;
  next.SlideOffsetY = fit->SlideOffsetY;
  next.ShownWidth = fit->ShownWidth;
  next.ShownHeight = fit->ShownHeight;
  info = next;
  return true;
}

void CheckSlideShow() {
  SlideShowState& s = SlideShow();
  // Nothing bound: the application is not asked anything.
  if (!triggers::AnyBoundInRange(shared::EvNextSlide, shared::EvSlideLast) || !PowerpointSlideshowRunning()) {
    s.LastSlide = 0;
    return;
  }
  const int position = s.Info.ShowPosition;
  if (position != s.LastSlide && session::Prefs().PowerpointEnabled) {
    session::PostCommand(shared::CmdIdleEvent, position < s.LastSlide ? shared::EvPreviousSlide : shared::EvNextSlide);
    if (position >= 1 && position <= LastSlideWithEvent) session::PostCommand(shared::CmdIdleEvent, shared::EvPreviousSlide + position);
  }
  s.LastSlide = position;
}

void PPCommand(int command, int n, bool resetAnimation) {
  if (!PowerpointSlideshowRunning()) return;
  auto& a = Automation();
  switch (command) {
    case PPGoto: a.GotoSlide(n, resetAnimation); break;
    case PPNext: a.Next(); break;
    case PPPrevious: a.Previous(); break;
    case PPFirst: a.First(); break;
    case PPLast: a.Last(); break;
    case PPExit: a.Exit(); break;
    default: break;
  }
}

void GoToSlide(int n, bool resetAnimation) { PPCommand(PPGoto, n, resetAnimation); }

void ToggleRunning() {
  if (PowerpointSlideshowRunning()) {
    Automation().Exit();
    return;
  }
  if (!PowerpointRunning() || !ConnectToPowerpoint()) return;
  bool has = false;
  if (Ok(Automation().HasActivePresentation(has)) && has) Automation().RunActivePresentation();
}

int SlideX(int x) { return SlideCoordinate(x, SlideShow().Info.SlideOffsetX, SlideShow().Info.SlideScale); }
int SlideY(int y) { return SlideCoordinate(y, SlideShow().Info.SlideOffsetY, SlideShow().Info.SlideScale); }
int SlideLength(int d) { return LengthOnSlide(d, SlideShow().Info.SlideScale); }

int PowerpointerAutoShape(int shapeType) {
  switch (shapeType) {
    case 0: return 1;    // rectangle
    case 1: return 5;    // rounded rectangle
    case 2:
    case 3: return 9;    // oval
    case 4: return 34;   // left arrow
    case 5: return 33;   // right arrow
    case 6: return 35;   // up arrow
    case 7: return 36;   // down arrow
    default: return 1;
  }
}

void DrawShape(const SlideShape& shape, platform::Rect rect) {
  if (!PowerpointSlideshowRunning()) return;
  const SlideShowInfo& info = SlideShow().Info;
  // The border lies on the outline: the shape sits inside it.
  int inset = shape.borderWidth / 2 + 2;
  rect = {rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset};
  platform::PointsRect where{static_cast<double>(SlideX(rect.left)), static_cast<double>(SlideY(rect.top)),
                             static_cast<double>(SlideLength(rect.Width())), static_cast<double>(SlideLength(rect.Height()))};
  platform::ShapeStyle style;
  style.lineWeight = shape.borderWidth / info.SlideScale;
  style.lineColor = shape.borderColor;
  style.fillColor = shape.fillColor;
  if (shape.fillMode == 0) style.fillTransparency = 1.0;
  if (shape.fillMode == 1) style.fillTransparency = 0.5;
  if (shape.fillMode == 3) style.fillTransparency = 0.0;
  Automation().AddShape(info.ShowPosition, shape.autoShapeType, where, style);
}

void DrawText(int x, int y, const tool::ToolFont& font, std::string_view text) {
  if (text.empty() || !PowerpointSlideshowRunning()) return;
  const int slide = SlideShow().Info.ShowPosition;
  platform::TextStyle style;
  style.fontName = font.name;
  style.size = SlideLength(font.size);
  style.color = font.color;
  style.bold = font.style & 1;
  style.italic = font.style & 2;
  style.underline = font.style & 4;
  platform::PointsRect where{static_cast<double>(SlideX(x)), static_cast<double>(SlideY(y)), 1000, 1000};
  if (!Ok(Automation().AddTextbox(slide, where, text, style))) return;
  Automation().AddTextbox(slide, {10, 10, 30, 30}, {}, style);
}

void DrawPen(std::span<const platform::Point> points, int width, tool::TColor color) {
  if (points.size() < 2 || !PowerpointSlideshowRunning()) return;
  std::vector<platform::PointF> onSlide;
  onSlide.reserve(points.size());
  for (const platform::Point& p : points)
    onSlide.push_back({static_cast<float>(SlideX(p.x)), static_cast<float>(SlideY(p.y))});
  Automation().AddPolyline(SlideShow().Info.ShowPosition, onSlide, SlideLength(width), color);
}

}  // namespace tools::common
