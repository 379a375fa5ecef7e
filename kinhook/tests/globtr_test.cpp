// The shared unit: swipe directions against the angle formula, the arrow, and
// the keystroke code formula both ways.
#include <gtest/gtest.h>

#include <cmath>

#include "shared/A_globtr.h"
#include "shared/key_table.h"

namespace {
using namespace shared;

// The formula as written for people: the angle with y pointing up, in 45-degree
// sectors, rounded to the nearest.
int32_t ByAngle(Point32 s, Point32 p, int64_t threshold) {
  double dx = double(p.x) - s.x, dy = double(s.y) - p.y;
  if (std::fabs(dx) + std::fabs(dy) <= double(threshold)) return NoDirection;
  double deg = std::atan2(dy, dx) * 180.0 / M_PI;
  if (deg < 0) deg += 360.0;
  static const int32_t bySector[] = {EvSwipeRight, EvSwipeUpRight, EvSwipeUp,   EvSwipeUpLeft,
                                     EvSwipeLeft,  EvSwipeDownLeft, EvSwipeDown, EvSwipeDownRight};
  return bySector[static_cast<int>(std::lround(deg / 45.0)) % 8];
}

TEST(SwipeDirection, MatchesTheAngleFormulaForEveryPointOfAGrid) {
  for (Point32 start : {Point32{0, 0}, Point32{-7000, 12345}})
    for (int dy = -260; dy <= 260; ++dy)
      for (int dx = -260; dx <= 260; ++dx) {
        Point32 p{start.x + dx, start.y + dy};
        ASSERT_EQ(SwipeDirection(start, p, 3), ByAngle(start, p, 3)) << dx << "," << dy;
      }
}

TEST(SwipeDirection, HoldsAtTheEdgesOfTheCoordinateRange) {
  Point32 lo{INT32_MIN, INT32_MIN}, hi{INT32_MAX, INT32_MAX};
  EXPECT_EQ(SwipeDirection(lo, hi, 1), EvSwipeDownRight);
  EXPECT_EQ(SwipeDirection(hi, lo, 1), EvSwipeUpLeft);
  EXPECT_EQ(SwipeDirection(lo, Point32{INT32_MAX, INT32_MIN + 1000}, 1), EvSwipeRight);
  EXPECT_EQ(SwipeDirection({0, 0}, {0, INT32_MIN}, INT64_MAX), NoDirection);
}

TEST(SwipeDirection, ThresholdIsInclusiveOnTheManhattanDistance) {
  EXPECT_EQ(SwipeDirection({100, 100}, {101, 100}, 1), NoDirection);
  EXPECT_EQ(SwipeDirection({100, 100}, {101, 101}, 1), EvSwipeDownRight);
  EXPECT_EQ(SwipeDirection({100, 100}, {100, -300}, 400), NoDirection);
  EXPECT_EQ(SwipeDirection({100, 100}, {100, -301}, 400), EvSwipeUp);
}

TEST(SwipeArrow, EndsAHundredPixelsAwayWithFourFifthsOnTheDiagonals) {
  struct Case {
    int32_t dir, x, y;
  } cases[] = {{EvSwipeRight, 600, 400}, {EvSwipeUpRight, 580, 320}, {EvSwipeUp, 500, 300},
               {EvSwipeUpLeft, 420, 320}, {EvSwipeLeft, 400, 400},   {EvSwipeDownLeft, 420, 480},
               {EvSwipeDown, 500, 500},   {EvSwipeDownRight, 580, 480}};
  for (auto c : cases) {
    Point32 e = SwipeArrowEnd({500, 400}, c.dir);
    EXPECT_EQ(e.x, c.x) << c.dir;
    EXPECT_EQ(e.y, c.y) << c.dir;
    // Every direction's arrow points the way the direction names.
    EXPECT_EQ(SwipeDirection({500, 400}, e, 1), c.dir);
  }
}

TEST(KeystrokeCode, EveryCodeDecodesBackToTheKeyAndModifiersThatMakeIt) {
  int seen = 0;
  for (int mods = 0; mods < 16; ++mods)
    for (int index = 0; index < KeyIndexCount; ++index) {
      Modifiers m{(mods & 8) != 0, (mods & 4) != 0, (mods & 2) != 0, (mods & 1) != 0};
      uint32_t vk = static_cast<uint32_t>(VirtualKeyOfIndex(index));
      int32_t code = KeystrokeCode(vk, m);
      ASSERT_GE(code, EvKeystrokeFirst);
      ASSERT_LE(code, EvKeystrokeLast);
      DecodedKeystroke k;
      ASSERT_TRUE(DecodeKeystroke(code, k));
      EXPECT_EQ(k.virtualKey, static_cast<int>(vk));
      EXPECT_EQ(k.modifiers.win, m.win);
      EXPECT_EQ(k.modifiers.shift, m.shift);
      EXPECT_EQ(k.modifiers.ctrl, m.ctrl);
      EXPECT_EQ(k.modifiers.alt, m.alt);
      ++seen;
    }
  EXPECT_EQ(seen, EvKeystrokeLast - EvKeystrokeFirst + 1);
}

TEST(KeystrokeCode, KnownCodesAndKeysWithoutOne) {
  EXPECT_EQ(KeystrokeCode('0', {}), 3100);
  EXPECT_EQ(KeystrokeCode('A', {}), 3110);
  EXPECT_EQ(KeystrokeCode(112, {}), 3136);  // F1
  EXPECT_EQ(KeystrokeCode(123, {true, true, true, true}), 3867);
  EXPECT_EQ(KeystrokeCode('A', {false, false, true, false}), 3206);
  for (uint32_t vk : {0x1Bu, 0x10u, 0x20u, 0x60u, 124u, 64u, 91u}) EXPECT_EQ(KeystrokeCode(vk, {}), 0) << vk;
  DecodedKeystroke k;
  EXPECT_FALSE(DecodeKeystroke(3099, k));
  EXPECT_FALSE(DecodeKeystroke(3868, k));
}

// The key table's rows by the ranges of the table the keys are defined in:
// a profile stores the row, so every row must stay where it is.
TEST(KeyTable, RowsStayWhereProfilesExpectThem) {
  using namespace shared;
  ASSERT_EQ(std::size(KeyTable), 79u);
  EXPECT_STREQ(KeyTable[0].Name, "None");
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(KeyTable[1 + d].VirtualKey, 0x30 + d) << d;
  for (int l = 0; l < 26; ++l) EXPECT_EQ(KeyTable[11 + l].VirtualKey, 0x41 + l) << l;
  for (int f = 0; f < 12; ++f) EXPECT_EQ(KeyTable[48 + f].VirtualKey, 0x70 + f) << f;
  struct Row {
    int index;
    const char *name, *shortName, *shifted;
    int vk;
  } rows[] = {{1, "0", "", ")", 0x30},          {10, "9", "", "(", 0x39},          {37, ";", "", ":", 0xBA},
              {45, "\\", "", "|", 0xDC},        {47, "'", "", "\"", 0xDE},         {60, "Enter", "Ent", "", 0x0D},
              {62, "Arrow - Left", "Lt", "", 0x25}, {63, "Arrow - Right", "Rt", "", 0x27},
              {64, "Arrow - Up", "Up", "", 0x26},  {71, "Home", "Hm", "", 0x24},       {74, "Spacebar", "Spc", "", 0x20},
              {75, "Print-Scrn", "Prt", "", 0x2C}, {78, "Scroll-Lock", "Scr", "", 0x91}};
  for (const auto& r : rows) {
    EXPECT_STREQ(KeyTable[r.index].Name, r.name) << r.index;
    EXPECT_STREQ(KeyTable[r.index].ShortName, r.shortName) << r.index;
    EXPECT_STREQ(KeyTable[r.index].ShiftedChar, r.shifted) << r.index;
    EXPECT_EQ(KeyTable[r.index].VirtualKey, r.vk) << r.index;
  }
  // No key twice: the row of a key is its only row.
  for (int i = 1; i < KeyTableRows; ++i) {
    EXPECT_EQ(KeyRowOf(KeyTable[i].VirtualKey), i) << i;
    EXPECT_STREQ(KeyNameOf(KeyTable[i].VirtualKey), KeyTable[i].Name) << i;
  }
}

TEST(KeyTable, LookUpsClampAndFallBackToNone) {
  using namespace shared;
  EXPECT_EQ(VirtualKeyOfRow(-3), 0);
  EXPECT_EQ(VirtualKeyOfRow(78), 0x91);
  EXPECT_EQ(VirtualKeyOfRow(79), 0x91);
  EXPECT_EQ(VirtualKeyOfRow(255), 0x91);
  EXPECT_EQ(KeyRowOf(0xB4), 0);  // the mail key is not in the table
  EXPECT_EQ(KeyRowOf(0), 0);
  EXPECT_STREQ(KeyNameOf(0x5B), "None");
}

}  // namespace
