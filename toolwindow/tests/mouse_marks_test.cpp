// The buttons' timing alone, against the 50 ms timer's looks: what is a
// click, a long press, a right drag.
#include <gtest/gtest.h>

#include "toolwindow/mouse_marks.h"

namespace toolwindow {
namespace {

using B = tool::MouseButton;

// Press at 0, release at `releaseAt`, the timer looking every 50 ms from `phase`.
struct Hold {
  int releaseAt, phase;
  bool click, longPress;
};

TEST(MouseMarks, AHeldPressIsALongPressOnceMoreThan500MsHavePassed) {
  const Hold holds[] = {
      {300, 0, true, false},  {499, 25, true, false}, {600, 0, false, true},
      {550, 10, false, true},  // the look at 510 is past 500
      {520, 20, true, false},  // the look at 520 is the release's own moment: the release came first
      {505, 0, true, false},   // released before the look at 550
  };
  for (const auto& h : holds) {
    SCOPED_TRACE("release at " + std::to_string(h.releaseAt) + ", timer phase " + std::to_string(h.phase));
    MouseMarks marks;
    const platform::Tick start = 0xFFFFFF00u;  // across the tick count's wrap
    marks.Press(B::Left, start, {10, 10});
    int longPresses = 0;
    for (int t = h.phase; t < h.releaseAt; t += 50)
      longPresses += static_cast<int>(marks.Check(start + static_cast<platform::Tick>(t), {10, 10}).longPresses.size());
    EXPECT_EQ(marks.Release(B::Left), h.click);
    EXPECT_EQ(longPresses, h.longPress ? 1 : 0);
  }
}

TEST(MouseMarks, TheRightDragFiresOnceBeyondFivePixelsInEitherDirection) {
  const struct {
    platform::Point to;
    bool drag;
  } moves[] = {{{105, 100}, false}, {{95, 105}, false}, {{106, 100}, true}, {{100, 94}, true}, {{94, 106}, true}};
  for (const auto& m : moves) {
    MouseMarks marks;
    marks.Press(B::Right, 0, {100, 100});
    EXPECT_EQ(marks.Check(10, m.to).rightDrag, m.drag) << m.to.x << "," << m.to.y;
    if (m.drag) EXPECT_FALSE(marks.Check(20, {200, 200}).rightDrag);  // once while this press lasts
  }
  // The left button never arms it; the next right press re-arms it.
  MouseMarks marks;
  marks.Press(B::Left, 0, {0, 0});
  EXPECT_FALSE(marks.Check(10, {50, 50}).rightDrag);
  marks.Press(B::Right, 20, {0, 0});
  EXPECT_TRUE(marks.Check(30, {50, 50}).rightDrag);
  marks.Release(B::Right);
  marks.Press(B::Right, 40, {50, 50});
  EXPECT_TRUE(marks.Check(50, {0, 0}).rightDrag);
}

TEST(MouseMarks, EachButtonKeepsItsOwnMark) {
  MouseMarks marks;
  marks.Press(B::Left, 0, {0, 0});
  marks.Press(B::Middle, 300, {0, 0});
  auto due = marks.Check(550, {0, 0});
  ASSERT_EQ(due.longPresses.size(), 1u);
  EXPECT_EQ(due.longPresses[0], B::Left);
  EXPECT_TRUE(marks.Release(B::Middle));
  EXPECT_FALSE(marks.Release(B::Left));
  EXPECT_FALSE(marks.Release(B::Right));  // never pressed
}

}  // namespace
}  // namespace toolwindow
