#include "app/swipe_button.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/ticks.h"
#include "shared/swipe.h"

namespace app {

void SwipeButton::Down(platform::Tick now) {
  if (sampling_ || host_.AnyToolActive()) return;
  if (!host_.StartCapture()) {
    host_.ShowUnavailable();
    return;
  }
  dir_ = prevDir_ = shared::NoDirection;
  arrow_ = shared::NoDirection;
  chooserShown_ = false;
  chooserDue_ = now + ChooserDelay;
  point_ = {0, 0};
  turns_ = 0;
  sampling_ = true;
}

void SwipeButton::Tick(platform::Tick now) {
  if (!sampling_ || !host_.CaptureRunning()) return;
  if (base::TickDiff(now, chooserDue_) > 0 && !chooserShown_ && arrow_ == shared::NoDirection) {
    if (host_.MediaCenterFillsScreen()) host_.ShrinkMediaCenter();
    host_.ShowChooser();
    chooserShown_ = true;
    point_ = {0, 0};
  }
  Sample();
}

void SwipeButton::Sample() {
  std::optional<platform::Point> motion = host_.ReadRelativeMotion();
  if (!motion || (motion->x == 0 && motion->y == 0)) return;
  // A device may report any count: the sum stays within its 32 bits.
  auto add = [](std::int32_t sum, int counts) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{sum} + counts, INT32_MIN, INT32_MAX));
  };
  point_ = {add(point_.x, motion->x), add(point_.y, motion->y)};
  if (turns_ > 1) {
    // Held on the circle, in the direction of the summed motion (y up).
    double angle = std::atan2(-static_cast<double>(point_.y), static_cast<double>(point_.x));
    if (angle < 0) angle += 2 * std::numbers::pi;
    point_ = {static_cast<std::int32_t>(std::lround(std::cos(angle) * Radius)),
              static_cast<std::int32_t>(-std::lround(std::sin(angle) * Radius))};
  }
  dir_ = shared::SwipeDirection({0, 0}, point_, Threshold);
  if (dir_ == shared::NoDirection || dir_ == prevDir_) return;
  if (arrow_ == shared::NoDirection && chooserShown_) {
    host_.ShowChooserDirection(dir_);
  } else if (host_.GestureTrail() && !host_.MediaCenterFillsScreen()) {
    // The arrow on the screen is erased by its own direction: a change made
    // while the trail could not be drawn left it where it was.
    if (arrow_ != shared::NoDirection) host_.InvertArrow(arrow_);
    host_.InvertArrow(dir_);
    arrow_ = dir_;
  }
  ++turns_;
  prevDir_ = dir_;
}

void SwipeButton::Up() { End(true); }

void SwipeButton::Abandon() { End(false); }

void SwipeButton::End(bool report) {
  // Only the press that started sampling ends it: a capture the button did
  // not start (a tool's) is left alone.
  if (!sampling_) return;
  sampling_ = false;
  if (!host_.CaptureRunning()) return;
  host_.StopCapture();
  const bool tapped = !chooserShown_ && prevDir_ == shared::NoDirection;
  if (chooserShown_)
    host_.CloseChooser();
  else if (arrow_ != shared::NoDirection)
    host_.InvertArrow(arrow_);
  arrow_ = shared::NoDirection;
  chooserShown_ = false;
  const int found = dir_;
  dir_ = shared::NoDirection;
  if (!report) return;
  if (found != shared::NoDirection)
    host_.Report(found);
  else if (tapped)
    host_.ShowHint();
}

}  // namespace app
