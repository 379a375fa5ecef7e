// Where a running slide show puts its slides on the screen: the show's window
// in pixels, the scale from the slide's points to pixels and the margins of a
// slide fitted into the window. Pure arithmetic on what the slide-show
// application reports, which is outside input: sizes of 0, negative or
// absurd values give no fit, never a division by zero.
#pragma once
#include <optional>

namespace tools::common {

// Points (1/72 inch) to pixels at a resolution: round(points * ppi / 72); 0 stays 0.
int PointsToPixels(double points, int pixelsPerInch);

struct SlideFit {
  double SlideScale = 0;  // pixels per point
  int SlideOffsetX = 0, SlideOffsetY = 0;
  int ShownWidth = 0, ShownHeight = 0;
};

// The slide (width and height in points) fitted into the window (pixels),
// keeping its proportions: the scale of the narrower side, centred along the
// other. None when a size is not positive or not finite.
std::optional<SlideFit> FitSlide(int windowWidth, int windowHeight, double slideWidth, double slideHeight);

// Screen to slide: round((x - offset) / scale), and a length round(d / scale).
int SlideCoordinate(int screen, int offset, double scale);
int LengthOnSlide(int length, double scale);

}  // namespace tools::common
