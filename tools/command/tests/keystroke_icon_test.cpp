// The keystroke tool's icon: which label it shows, the modifier boxes painted
// on the picture, and the label's size rule.
#include <gtest/gtest.h>

#include "gfx/canvas.h"
#include "gfx/font/font_service.h"
#include "shared/key_table.h"
#include "tools/command/keystroke_icon.h"

namespace {

using tools::command::KeystrokeIconLabel;

TEST(KeystrokeIcon, LabelChoice) {
  struct Case {
    int row;
    std::uint8_t modifiers;
    const char* label;
  } cases[] = {
      {2, shared::ModShift, "!"},                    // "1" with Shift alone gives its shifted character
      {2, shared::ModShift | shared::ModCtrl, "1"},  // with more than Shift: the key itself
      {2, 0, "1"},
      {47, shared::ModShift, "\""},                  // the apostrophe's shifted character
      {43, shared::ModShift, "~"},
      {11, shared::ModShift, "A"},                   // a letter has no shifted character
      {60, shared::ModShift, "Ent"},                 // the short name before the list name
      {62, 0, "Lt"},
      {48, 0, "F1"},                                 // no short name: the list name
      {78, 0, "Scr"},
      {150, 0, "Scr"},                               // above the table: its last row
      {0, 0, "None"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeystrokeIconLabel(c.row, c.modifiers), c.label) << c.row;
  // Every row has a label without trailing blanks.
  for (int row = 0; row < shared::KeyTableRows; ++row) {
    std::string l = KeystrokeIconLabel(row, 0);
    EXPECT_FALSE(l.empty()) << row;
    EXPECT_NE(l.back(), ' ') << row;
  }
}

// A picture like the custom keystroke image: four boxes along the top, each a
// silver frame around a grey inside, on the icon's background colour.
// The large icon (52) has every measure twice.
gfx::Bitmap BoxesPicture(gfx::Color background, int f) {
  gfx::Bitmap b(26 * f, 26 * f, background);
  gfx::Canvas c(b);
  const int boxes[4][2] = {{1, 6}, {7, 12}, {13, 18}, {19, 25}};
  for (const auto& box : boxes) {
    c.FillRect({box[0] * f, 0, (box[1] + 1) * f, 8 * f}, gfx::Brush::Solid(0x9E9E9E));
    c.FrameRect({box[0] * f, 0, (box[1] + 1) * f, 8 * f}, gfx::Brush::Solid(0xC0C0C0));
  }
  return b;
}

TEST(KeystrokeIcon, HeldModifiersBoxesTurnWhiteTheOthersVanish) {
  constexpr gfx::Color Background = 0x008080;
  const int boxes[4][2] = {{1, 6}, {7, 12}, {13, 18}, {19, 25}};
  for (int f : {1, 2})
    for (std::uint8_t mods : {0, 1, 2, 4, 8, 5, 15}) {
      gfx::Bitmap b = BoxesPicture(Background, f);
      gfx::Canvas c(b);
      tools::command::PaintModifierBoxes(c, mods, Background);
      for (int i = 0; i < 4; ++i) {
        bool held = (mods >> i) & 1;
        int l = boxes[i][0] * f, r = (boxes[i][1] + 1) * f - 1;
        // Inside: white when held; everything of the box the background when not.
        EXPECT_EQ(b.pixel((l + r) / 2, 4 * f), held ? 0xFFFFFFu : Background) << int(mods) << " box " << i << " x" << f;
        EXPECT_EQ(b.pixel(l + 1, 1), held ? 0xFFFFFFu : Background) << int(mods) << " box " << i << " x" << f;
        EXPECT_EQ(b.pixel(l, 0), held ? 0xC0C0C0u : Background) << int(mods) << " box " << i << " x" << f;  // the frame stays
      }
      // Below the boxes nothing changed.
      for (int x = 0; x < 26 * f; ++x) EXPECT_EQ(b.pixel(x, 8 * f), Background) << x;
    }
  // A picture without the frames: the fill stays inside the held box.
  gfx::Bitmap bare(26, 26, Background);
  gfx::Canvas c(bare);
  tools::command::PaintModifierBoxes(c, shared::ModCtrl, Background);
  EXPECT_EQ(bare.pixel(9, 4), 0xFFFFFFu);
  EXPECT_EQ(bare.pixel(3, 4), Background);
  EXPECT_EQ(bare.pixel(9, 12), Background);
}

TEST(KeystrokeIcon, LabelShrinksUntilNarrowerThan19Pixels) {
  auto fonts = gfx::font::CreateFontService();
  for (const char* label : {"W", "F12", "Bsp", "Scr", "Ent", "~"}) {
    gfx::Bitmap b(26, 26, 0xFFFFFF);
    gfx::Canvas c(b, fonts.get());
    int h = tools::command::DrawKeyLabel(c, label);
    auto width = [&](int size) {
      gfx::Font f;
      f.face = "Arial";
      f.unit = gfx::FontUnit::Pixels;
      f.size = size;
      c.setFont(f);
      return c.TextExtent(label).cx;
    };
    EXPECT_LE(h, 14) << label;
    EXPECT_GE(h, 3) << label;
    if (h > 3) EXPECT_LT(width(h), 19) << label;
    if (h < 14) EXPECT_GE(width(h + 1), 19) << label;
    // Something black was written, centred within a pixel across.
    int left = 26, right = -1;
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 26; ++x)
        if (b.pixel(x, y) != 0xFFFFFFu) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, left) << label;
    EXPECT_LE(std::abs((left + right + 1) - 26), 3) << label;
  }
}

}  // namespace
