#include "toolwindow/screen_routines.h"

#include "gfx/canvas.h"
#include "platform/platform.h"
#include "session/screen_metrics.h"
#include "toolwindow/media_center.h"
#include "toolwindow/toolwindow_state.h"

namespace toolwindow {

platform::Rect ShowScreenText(std::string_view text, int pointSize, int position, int durationMs,
                              const ScreenTextStyle& style) {
  if (MediaCenterFillsScreen()) return {};
  gfx::Font font;
  font.face = style.font;
  font.size = pointSize;
  font.bold = (style.style & 1) != 0;
  font.italic = (style.style & 2) != 0;
  font.underline = (style.style & 4) != 0;
  font.strikeout = (style.style & 8) != 0;
  font.color = style.color;
  gfx::Bitmap measure(1, 1);
  gfx::Canvas probe(measure, &Fonts());
  probe.setFont(font);
  const gfx::Size size = probe.TextExtent(text);

  const session::TScreenMetrics& screens = session::Screens();
  const platform::Rect& area = screens.ToolArea;
  const int free = screens.ToolAreaHeight - size.cy;
  int top;
  switch (position) {
    case 1: top = free / 4; break;
    case 2: top = free / 2; break;
    case 3: top = free * 3 / 4; break;
    case 4: top = screens.ToolAreaHeight - size.cy - 10; break;
    default: top = 10; break;
  }
  constexpr int Margin = 6;
  const int textLeft = area.left + (screens.ToolAreaWidth - size.cx) / 2, textTop = area.top + top;
  const platform::Rect box{textLeft - Margin, textTop - Margin, textLeft + size.cx + Margin,
                           textTop + size.cy + Margin};

  auto& screen = platform::os().screen();
  gfx::Bitmap picture(box.Width(), box.Height(), style.background);
  // Without a box the text lies over whatever the screen shows.
  if (!style.box && !screen.CaptureScreen(box, picture)) return {};
  gfx::Canvas canvas(picture, &Fonts());
  canvas.setFont(font);
  canvas.setBackgroundMode(gfx::BackgroundMode::Transparent);
  canvas.TextOut(Margin, Margin, text);
  platform::ScreenMark mark = screen.PutOnScreen({box.left, box.top}, picture);
  if (durationMs > 0) {
    platform::os().windows().WaitProcessingMessages(static_cast<std::uint32_t>(durationMs));
    screen.TakeOffScreen(mark);
  }
  return box;
}

int VisiblePercent(platform::WindowHandle window) {
  auto& win = platform::os().windows();
  const platform::Rect r = win.Bounds(window);
  if (!window || r.Width() <= 0 || r.Height() <= 0) return 0;
  int seen = 0;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      const platform::Point p{r.left + (2 * i + 1) * r.Width() / 20, r.top + (2 * j + 1) * r.Height() / 20};
      const platform::WindowHandle top = win.TopLevelAt(p);
      if (top == window || win.IsWithin(window, top)) ++seen;
    }
  return seen;
}

bool PrintBitmap(const gfx::Bitmap& bitmap) {
  auto& printing = platform::os().printing();
  const auto printer = printing.DefaultPrinter();
  if (!printer || bitmap.empty()) return false;
  platform::Point screenPpi = platform::os().screen().PixelsPerInch();
  if (screenPpi.x <= 0) screenPpi.x = 96;
  if (screenPpi.y <= 0) screenPpi.y = 96;
  const int left = printer->x / 2, top = printer->y / 2;
  const long long width = static_cast<long long>(bitmap.width()) * printer->x / screenPpi.x;
  const long long height = static_cast<long long>(bitmap.height()) * printer->y / screenPpi.y;
  return printing.PrintPicture("Velmora", bitmap,
                               {left, top, left + static_cast<int>(width), top + static_cast<int>(height)});
}

}  // namespace toolwindow
