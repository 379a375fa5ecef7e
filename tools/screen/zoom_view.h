// The zoom's arithmetic and its copy: the size of the magnified source, where
// it lies for a centre, where the cursor may go while zoomed, the
// proportional frame, and the stretched copy of the frozen screen.
#pragma once
#include "gfx/bitmap.h"
#include "platform/types.h"

namespace tools::screen {

// The source size w x h and its halves hw = w div 2, hh = h div 2.
struct ZoomSourceSize {
  int w = 0, h = 0, hw = 0, hh = 0;
  friend bool operator==(const ZoomSourceSize&, const ZoomSourceSize&) = default;
};

// The auto zoom's source: the screen divided by the factor.
ZoomSourceSize AutoZoomSize(int factor, int screenWidth, int screenHeight);
// A dragged frame's source: its own size.
ZoomSourceSize FrameZoomSize(platform::Rect frame);

// The source for a centre: (x - hw, y - hh) to (x + hw, y + hh), pushed
// inside the screen keeping its size.
platform::Rect ZoomSource(platform::Point centre, const ZoomSourceSize& size, int screenWidth, int screenHeight);

// Where the cursor (the source's centre) may go while zoomed, in screen
// coordinates: from (X0 + hw, Y0 + hh) to (X0 + W - hw, Y0 + H - hh), both
// corners included. The clip rectangle leaves out its right column and
// bottom row, so it reaches one pixel further: a cursor held one short of
// the far corner would never show the screen's last column and row, and the
// clip pulling the cursor in would shift the view by a pixel.
platform::Rect ZoomCursorClip(platform::Point screenOrigin, const ZoomSourceSize& size, int screenWidth,
                              int screenHeight);

// The dragged frame's new bottom-right corner for the pointer at p (client
// coordinates): at least 10 x 10 from the frame's top-left and, when
// proportional, the largest rectangle of the screen's proportions inside the
// dragged one.
platform::Point FrameCorner(platform::Rect frame, platform::Point p, bool proportional, int screenWidth,
                            int screenHeight);
inline constexpr int MinFrameSize = 10;

// Copies `source` (a rectangle of `from`) stretched over the whole of `into`,
// nearest pixel: an enlargement by a whole number repeats every pixel that
// many times. Pixel for pixel what the canvas's nearest stretch gives.
void Magnify(gfx::Bitmap& into, const gfx::Bitmap& from, platform::Rect source);

}  // namespace tools::screen
