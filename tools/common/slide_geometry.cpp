#include "tools/common/slide_geometry.h"

#include <cmath>
#include <limits>

namespace tools::common {
namespace {

// What a pixel count may be: the screen's size at most, many times over.
constexpr double MaxPixels = 1 << 20;

int RoundToInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(v));
}

bool Usable(double size) { return std::isfinite(size) && size > 0; }

}  // namespace

int PointsToPixels(double points, int pixelsPerInch) {
  if (!std::isfinite(points) || pixelsPerInch <= 0) return 0;
  double pixels = points * pixelsPerInch / 72.0;
  if (pixels > MaxPixels) pixels = MaxPixels;
  if (pixels < -MaxPixels) pixels = -MaxPixels;
  return RoundToInt(pixels);
}

std::optional<SlideFit> FitSlide(int windowWidth, int windowHeight, double slideWidth, double slideHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || !Usable(slideWidth) || !Usable(slideHeight)) return std::nullopt;
  const double w = windowWidth, h = windowHeight;
  const double sx = w / slideWidth, sy = h / slideHeight;
  if (!Usable(sx) || !Usable(sy)) return std::nullopt;
  SlideFit f;
  if (sy >= sx) {
    // As wide as the window, centred top to bottom.
    f.SlideScale = sx;
    f.ShownHeight = RoundToInt(slideHeight * sx);
    f.ShownWidth = windowWidth;
    f.SlideOffsetX = 0;
    f.SlideOffsetY = RoundToInt((h - f.ShownHeight) / 2.0);
  } else {
    // As high as the window, centred left to right.
    f.SlideScale = sy;
    f.ShownWidth = RoundToInt(slideWidth * sy);
    f.ShownHeight = windowHeight;
    f.SlideOffsetX = (windowWidth - f.ShownWidth) / 2;
    f.SlideOffsetY = 0;
  }
  return f;
}

int SlideCoordinate(int screen, int offset, double scale) {
  if (!Usable(scale)) return 0;
  return RoundToInt((static_cast<double>(screen) - offset) / scale);
}

int LengthOnSlide(int length, double scale) {
  if (!Usable(scale)) return 0;
  return RoundToInt(length / scale);
}

}  // namespace tools::common
