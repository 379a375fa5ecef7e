// The toolbar's arithmetic: button codes of the blocks, the window's size and
// place for every location, the rectangle the cursor is held in.
#include <gtest/gtest.h>

#include "tools/toolbar/button_codes.h"
#include "tools/toolbar/toolbar_layout.h"

namespace tools::toolbar {
namespace {

TEST(ButtonCodes, PlaceAndToolbarNumberMakeTheCode) {
  struct Case {
    int toolbar;
    GridPlace place;
    int code;
  } cases[] = {
      {0, {0, 0, 0}, 6561},
      {4, {1, 2, 3}, 8944},  // 6561 + 2240 + 112 + 28 + 3
      {0, {0, 0, 13}, 6574},
      {0, {0, 1, 0}, 6575},
      {0, {1, 0, 0}, 6673},
      {0, {4, 7, 13}, 7120},
      {1, {0, 0, 0}, 7121},
      {99, {4, 7, 13}, 62560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ButtonCode(c.toolbar, c.place), c.code);
    EXPECT_TRUE(IsToolbarButtonCode(c.code));
    EXPECT_EQ(ToolbarOfCode(c.code), c.toolbar);
    EXPECT_EQ(PlaceOfCode(c.code), c.place);
  }
  EXPECT_FALSE(IsToolbarButtonCode(6560));
  EXPECT_FALSE(IsToolbarButtonCode(62561));
  EXPECT_TRUE(ValidToolbarNum(0));
  EXPECT_TRUE(ValidToolbarNum(99));
  EXPECT_FALSE(ValidToolbarNum(100));
  EXPECT_FALSE(ValidToolbarNum(-1));
}

TEST(ToolbarLayout, SizeIsTheButtonsWithTheirMarginsAndTheTabStrip) {
  struct Case {
    ToolbarShape shape;
    int width, height;
  } cases[] = {
      {{1, 1, 8, 32}, 8 * 32 + 8, 32 + 10},
      {{2, 1, 8, 32}, 8 * 32 + 8, 32 + 30},
      {{5, 8, 14, 64}, 14 * 64 + 8, 8 * 64 + 30},
      {{1, 3, 1, 48}, 48 + 8, 3 * 48 + 10},
  };
  for (const Case& c : cases) {
    platform::Rect r = WindowSize(c.shape);
    EXPECT_EQ(r, (platform::Rect{0, 0, c.width, c.height}));
  }
  EXPECT_EQ(ButtonPixels(0), 32);
  EXPECT_EQ(ButtonPixels(1), 48);
  EXPECT_EQ(ButtonPixels(2), 64);
}

TEST(ToolbarLayout, ButtonsAreFoundUnderThePointerOnlyInsideTheGrid) {
  ToolbarShape s{2, 2, 3, 32};  // buttons from (4, 25)
  int row = -1, col = -1;
  EXPECT_TRUE(ButtonAt(s, {4, 25}, row, col));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
  EXPECT_TRUE(ButtonAt(s, {4 + 2 * 32 + 31, 25 + 32 + 31}, row, col));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 2);
  EXPECT_FALSE(ButtonAt(s, {3, 30}, row, col));
  EXPECT_FALSE(ButtonAt(s, {4 + 3 * 32, 30}, row, col));
  EXPECT_FALSE(ButtonAt(s, {10, 24}, row, col));  // the tab strip
  EXPECT_FALSE(ButtonAt(s, {10, 25 + 64}, row, col));
  EXPECT_EQ(ButtonRect(s, 1, 2), (platform::Rect{68, 57, 100, 89}));
}

// The place of a toolbar of one tab and row, eight small buttons (264 x 42),
// and of one of three tabs, two rows and three medium buttons (152 x 126), on
// a 1024 x 768 screen, for every location.
TEST(ToolbarLayout, PlaceByLocationIsPushedInsideTheScreen) {
  const platform::Rect screen{0, 0, 1024, 768};
  const ToolbarShape small{1, 1, 8, 32}, medium{3, 2, 3, 48};
  const platform::Rect previous{100, 200, 364, 242};
  struct Case {
    int location;
    ToolbarShape shape;
    platform::Point cursor;
    platform::Rect expected;
  } cases[] = {
      {TopLeft, small, {500, 400}, {0, 0, 264, 42}},
      {TopRight, small, {500, 400}, {760, 0, 1024, 42}},
      {BottomLeft, small, {500, 400}, {0, 726, 264, 768}},
      {BottomRight, small, {500, 400}, {760, 726, 1024, 768}},
      {TopCenter, small, {500, 400}, {380, 0, 644, 42}},         // 512 - 132
      {Center, small, {500, 400}, {380, 363, 644, 405}},         // 384 - 21
      {BottomCenter, small, {500, 400}, {380, 726, 644, 768}},
      // The first button's top-left (4, 5 in the window) 16 pixels up and left of the cursor.
      {AtCursor, small, {500, 400}, {480, 379, 744, 421}},
      {AtCursor, small, {10, 10}, {0, 0, 264, 42}},              // pushed in at the top left
      {AtCursor, small, {1020, 760}, {760, 726, 1024, 768}},     // and at the bottom right
      {8, small, {500, 400}, previous},                          // no location: where it was
      {TopLeft, medium, {500, 400}, {0, 0, 152, 126}},
      {Center, medium, {500, 400}, {436, 321, 588, 447}},        // 512 - 76, 384 - 63
      {BottomCenter, medium, {500, 400}, {436, 642, 588, 768}},
      // With tabs the first button lies at (4, 25) in the window.
      {AtCursor, medium, {500, 400}, {480, 359, 632, 485}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "location " << c.location << " tabs " << c.shape.tabs);
    EXPECT_EQ(PlaceToolbar(c.location, c.shape, screen, c.cursor, previous), c.expected);
  }
  // A previous place off the screen comes back inside it.
  EXPECT_EQ(PlaceToolbar(8, small, screen, {}, {900, 750, 1164, 792}), (platform::Rect{760, 726, 1024, 768}));
}

TEST(ToolbarLayout, PlaceFollowsAScreenThatDoesNotStartAtTheOrigin) {
  const platform::Rect screen{-1280, 0, 1024, 1024};  // two monitors, one left of the primary one
  const ToolbarShape s{1, 1, 8, 32};
  EXPECT_EQ(PlaceToolbar(TopLeft, s, screen, {}, {}), (platform::Rect{-1280, 0, -1016, 42}));
  EXPECT_EQ(PlaceToolbar(Center, s, screen, {}, {}), (platform::Rect{-260, 491, 4, 533}));  // -1280 + 1152 - 132
  EXPECT_EQ(PlaceToolbar(AtCursor, s, screen, {-1275, 3}, {}), (platform::Rect{-1280, 0, -1016, 42}));
}

TEST(ToolbarLayout, TheCursorIsHeldInsideTheWindowLessItsMargins) {
  EXPECT_EQ(CursorClipRect({480, 379, 744, 421}), (platform::Rect{484, 386, 732, 407}));
  // Every button's centre lies inside, so stepping through the buttons never
  // meets the clip: small buttons of one tab, large ones under tabs.
  for (ToolbarShape s : {ToolbarShape{1, 1, 8, 32}, ToolbarShape{5, 8, 14, 64}, ToolbarShape{2, 3, 1, 48}}) {
    platform::Rect clip = CursorClipRect(WindowSize(s));
    for (int r = 0; r < s.rows; ++r)
      for (int c = 0; c < s.cols; ++c) {
        platform::Rect b = ButtonRect(s, r, c);
        EXPECT_TRUE(clip.Contains({b.left + b.Width() / 2, b.top + b.Height() / 2})) << r << "," << c;
      }
  }
}

}  // namespace
}  // namespace tools::toolbar
