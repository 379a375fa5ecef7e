#include "toolwindow/mouse_marks.h"

#include "base/ticks.h"

namespace toolwindow {

void MouseMarks::Press(tool::MouseButton button, platform::Tick now, platform::Point at) {
  marks_[Index(button)] = {true, now};
  if (button == tool::MouseButton::Right) {
    // Re-armed by every right press; disarmed only when it fires.
    dragArmed_ = true;
    pressPoint_ = at;
  }
}

bool MouseMarks::Release(tool::MouseButton button) {
  Mark& m = marks_[Index(button)];
  bool click = m.set;
  m.set = false;
  return click;
}

MouseMarks::Due MouseMarks::Check(platform::Tick now, platform::Point cursor) {
  Due due;
  for (tool::MouseButton b : {tool::MouseButton::Left, tool::MouseButton::Middle, tool::MouseButton::Right}) {
    Mark& m = marks_[Index(b)];
    if (m.set && base::TickDiff(now, m.at) > LongPressMs) {
      m.set = false;
      due.longPresses.push_back(b);
    }
  }
  if (dragArmed_ && (cursor.x - pressPoint_.x > RightDragPixels || pressPoint_.x - cursor.x > RightDragPixels ||
                     cursor.y - pressPoint_.y > RightDragPixels || pressPoint_.y - cursor.y > RightDragPixels)) {
    dragArmed_ = false;
    due.rightDrag = true;
  }
  return due;
}

}  // namespace toolwindow
