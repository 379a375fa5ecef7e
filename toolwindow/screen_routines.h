// Routines several tools use on the screen itself: a message drawn straight
// on it, how much of a window can be seen, and a bitmap on the printer.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/bitmap.h"
#include "platform/types.h"

namespace toolwindow {

// The general form of the screen message; the plain form is Arial, black on
// a white box.
struct ScreenTextStyle {
  std::string font = "Arial";
  gfx::Color background = 0xFFFFFF;
  bool box = true;  // false: the text alone over the screen
  gfx::Color color = 0x000000;
  std::uint8_t style = 0;  // bold 1, italic 2, underline 4, strikeout 8
};

// Draws the text straight on the screen, centred across the tool area; its
// height by position: 1 a quarter of the free height down, 2 the middle,
// 3 three quarters, 4 ten pixels above the bottom, any other ten pixels from
// the top. The box reaches 6 pixels around the text. With a duration above 0
// the routine waits that long (handling messages) and puts back what was
// there; otherwise the text stays until the windows beneath repaint. Nothing
// happens while Media Center fills the screen. Returns where the box went
// (empty when nothing was drawn).
platform::Rect ShowScreenText(std::string_view text, int pointSize, int position, int durationMs,
                              const ScreenTextStyle& style = {});

// How much of a window can be seen, in per cent: of a 10 x 10 grid of points
// over its rectangle (the cells' centres), those where the window itself or
// one of its own is the window on top.
int VisiblePercent(platform::WindowHandle window);

// Prints the bitmap at the size it has on the screen (scaled by the printer's
// pixels per inch over the screen's), half an inch from the page's corner.
// False when there is no printer or the job failed.
bool PrintBitmap(const gfx::Bitmap& bitmap);

}  // namespace toolwindow
