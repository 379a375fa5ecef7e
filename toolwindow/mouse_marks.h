// The tool window's reading of the mouse buttons: a press released within
// 500 ms is a click, a press still held after 500 ms a long press, the right
// button held and moved more than 5 pixels a right drag. Plain logic on ticks
// and points; the window feeds it its messages and its 50 ms timer.
#pragma once
#include <vector>

#include "platform/types.h"
#include "tool/T_tool.h"

namespace toolwindow {

inline constexpr int LongPressMs = 500;
inline constexpr int RightDragPixels = 5;

class MouseMarks {
 public:
  // A button went down at a point (client coordinates).
  void Press(tool::MouseButton button, platform::Tick now, platform::Point at);
  // A button came up: true when its mark was still set (a click); the mark goes.
  bool Release(tool::MouseButton button);

  struct Due {
    std::vector<tool::MouseButton> longPresses;  // marks older than LongPressMs, now cleared
    bool rightDrag = false;                      // the watch fired (and is disarmed)
  };
  // The timer's look at the marks with the cursor where it is now.
  Due Check(platform::Tick now, platform::Point cursor);

  bool marked(tool::MouseButton button) const { return marks_[Index(button)].set; }
  bool dragArmed() const { return dragArmed_; }

 private:
  struct Mark {
    bool set = false;
    platform::Tick at = 0;
  };
  static int Index(tool::MouseButton b) { return static_cast<int>(b); }
  Mark marks_[3];
  bool dragArmed_ = false;
  platform::Point pressPoint_;
};

}  // namespace toolwindow
