// The palettes' nearest entries and the pop-up's picture, pixel by pixel.
#include <gtest/gtest.h>

#include "toolwindow/palettes.h"

namespace toolwindow {
namespace {

TEST(Palettes, TheNearestWidthIsTheFirstOfEqualDistance) {
  const struct {
    int width, index;
  } cases[] = {{-5, 0}, {2, 0}, {3, 0}, {5, 1}, {12, 5}, {13, 5}, {21, 9}, {22, 10}, {1000, 10}};
  for (const auto& c : cases) EXPECT_EQ(NearestWidthIndex(c.width), c.index) << c.width;
}

TEST(Palettes, StepsGoRoundBothEnds) {
  EXPECT_EQ(StepIndex(10, true), 0);
  EXPECT_EQ(StepIndex(0, false), 10);
  EXPECT_EQ(StepIndex(4, true), 5);
  EXPECT_EQ(StepIndex(4, false), 3);
}

TEST(Palettes, EveryEntryOfTheColourPopUpIsAFramedSquareOfItsColour) {
  gfx::Bitmap b = DrawPicker(PickerKind::Color, 10);
  ASSERT_EQ(b.size(), (gfx::Size{400, 50}));
  for (int i = 0; i < PaletteSize; ++i) {
    const int x = i * 36 + 4;
    EXPECT_EQ(b.pixel(x, 4), 0x000000u) << i;             // the frame's corner
    EXPECT_EQ(b.pixel(x + 31, 35), 0x000000u) << i;
    EXPECT_EQ(b.pixel(x + 1, 5), PaletteColors[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(b.pixel(x + 30, 34), PaletteColors[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(b.pixel(x + 32, 20), b.pixel(0, 0)) << i;   // the gap to the next
  }
  // The marker, 28 x 4 with a black frame, under entry 10 only.
  EXPECT_EQ(b.pixel(10 * 36 + 6, 40), 0x000000u);
  EXPECT_EQ(b.pixel(10 * 36 + 7, 41), 0xFFFFFFu);
  EXPECT_EQ(b.pixel(10 * 36 + 33, 43), 0x000000u);
  EXPECT_EQ(b.pixel(10 * 36 + 34, 41), b.pixel(0, 0));
  EXPECT_EQ(b.pixel(0 * 36 + 7, 41), b.pixel(0, 0));
}

TEST(Palettes, TheWidthPopUpShowsBarsAsHighAsTheirWidths) {
  gfx::Bitmap b = DrawPicker(PickerKind::Width, 0);
  for (int i = 0; i < PaletteSize; ++i) {
    const int w = PaletteWidths[static_cast<std::size_t>(i)];
    int black = 0;
    for (int y = 5; y < 35; ++y) black += b.pixel(i * 36 + 20, y) == 0x000000u;
    EXPECT_EQ(black, w) << i;
    // 26 wide from x = i * 36 + 7.
    EXPECT_EQ(b.pixel(i * 36 + 7, 20), 0x000000u);
    EXPECT_EQ(b.pixel(i * 36 + 32, 20), 0x000000u);
    EXPECT_EQ(b.pixel(i * 36 + 6, 20), 0xFFFFFFu);
    EXPECT_EQ(b.pixel(i * 36 + 33, 20), 0xFFFFFFu);
  }
}

}  // namespace
}  // namespace toolwindow
