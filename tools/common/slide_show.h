// The running slide show as the program sees it through the application's
// automation: whether one runs and where its slides are on the screen
// (SlideShowInfo, rebuilt by every look), its slide changes reported once a
// second as events (CheckSlideShow), the presenter's commands, and what the
// drawing tools add to the current slide as the application's own shapes.
// Every operation does nothing when no show runs or the automation fails.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/types.h"
#include "tool/T_tool.h"

namespace tools::common {

struct SlideShowInfo {
  int ShowPosition = 0;
  // The show's window in screen pixels.
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  // The slide in points (the slide master's size).
  double SlideWidth = 0, SlideHeight = 0;
  double SlideScale = 0;  // pixels per point
  int SlideOffsetX = 0, SlideOffsetY = 0;
  int ShownWidth = 0, ShownHeight = 0;
};

// The room's view of the show: the last look and the position the previous
// check saw (0: no show seen).
struct SlideShowState {
  SlideShowInfo Info;
  int LastSlide = 0;
};
SlideShowState& SlideShow();

// The application's main window, of the first class of its versions that
// exists; none when it is not running.
platform::WindowHandle FindPowerpointWindow();
bool PowerpointRunning();
bool ConnectToPowerpoint();
// Looks at the show again and rebuilds SlideShowInfo; false (and an empty
// info) when no show runs, its geometry makes no sense or any call fails.
bool PowerpointSlideshowRunning();

// Once a second: with any slide event bound, reports a change of the show's
// position as "Next Slide" or "Previous Slide" and, for positions 1..101,
// the event of the slide itself (command 104), while the PowerpointEnabled
// preference is on; it keeps track of the position either way.
void CheckSlideShow();

// Commands of the slide-show tool: 1 go to slide n, 2 next, 3 previous,
// 4 first, 5 last, 6 end the show; others do nothing.
enum SlideShowCommand { PPNone = 0, PPGoto = 1, PPNext = 2, PPPrevious = 3, PPFirst = 4, PPLast = 5, PPExit = 6 };
void PPCommand(int command, int n, bool resetAnimation);
void GoToSlide(int n, bool resetAnimation);
// Ends a running show, or starts the active presentation's show.
void ToggleRunning();

// Screen pixels to slide points, by the last look (the show is taken to fill
// the screen from its origin).
int SlideX(int x);
int SlideY(int y);
int SlideLength(int d);

// What a shape tool draws, for the slide: the application's AutoShape type,
// the fill mode (0 clear, 1 half, 2 the application's default, 3 solid), the
// colours and the border's width in pixels.
struct SlideShape {
  int autoShapeType = 1;
  int fillMode = 0;
  tool::TColor fillColor = 0;
  int borderWidth = 0;
  tool::TColor borderColor = 0;
};
// The AutoShape of a Powerpointer's shape type; a Powershape's is its index + 1.
int PowerpointerAutoShape(int shapeType);

void DrawShape(const SlideShape& shape, platform::Rect rect);
void DrawText(int x, int y, const tool::ToolFont& font, std::string_view text);
void DrawPen(std::span<const platform::Point> points, int width, tool::TColor color);

}  // namespace tools::common
