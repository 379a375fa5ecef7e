// Text drawn here (FreeType) against the platform's own pictures of the same
// scenes (its GDI under Wine, with the same Liberation fonts for Arial). The
// glyph shapes cannot agree pixel for pixel: the two renderers antialias and
// hint differently. What must agree is where the text is, and the difference
// is held to the size on record here. The platform's text backend itself is
// held to the platform's pictures exactly by the parity suite under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gfx/canvas.h"
#include "gfx/codecs/image_file.h"
#include "gfx/font/font_service.h"
#include "gfx/testing/scene.h"

namespace gfx {
namespace {

struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int inked = 0;
};

// A pixel is ink when it is at least half-way from the background towards the
// text colour in the channel that changes most.
bool IsInk(Color pixel, Color background) {
  const int d = std::max({std::abs(RedOf(pixel) - RedOf(background)),
                          std::abs(GreenOf(pixel) - GreenOf(background)),
                          std::abs(BlueOf(pixel) - BlueOf(background))});
  return d >= 96;
}

InkBox InkOf(const Bitmap& b, const Bitmap& background) {
  InkBox box;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      if (!IsInk(b.pixel(x, y), background.pixel(x, y))) continue;
      ++box.inked;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

// Ink pixels of `a` with no ink of `b` in their 3 x 3 neighbourhood: how much
// of one picture's text the other lacks, whatever the stroke weight.
int InkWithoutNeighbour(const Bitmap& a, const Bitmap& b, const Bitmap& background) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!IsInk(a.pixel(x, y), background.pixel(x, y))) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < b.width() && ny < b.height() &&
                 IsInk(b.pixel(nx, ny), background.pixel(nx, ny));
        }
      n += !near;
    }
  return n;
}

const testing::ParityScene* SceneNamed(const std::string& name) {
  for (const auto& s : testing::ParityScenes())
    if (name == s.name) return &s;
  return nullptr;
}

TEST(TextParity, NativeTextLandsWhereThePlatformPutsItWithinTheRecordedDifference) {
  // Ink of one picture with none of the other's within a pixel, as measured
  // with a little room: the platform draws Arial 12 unsmoothed and a little
  // thinner, and its advances make a line up to 2 pixels narrower, so the
  // edges of the inked area agree within 2 pixels. (Opaque text's ink is its
  // background box, so those scenes hold where the box goes.)
  const struct {
    const char* scene;
    int maxMissing, maxExtra;
  } cases[] = {
      {"text-opaque", 0, 0},
      {"text-transparent", 4, 40},
      {"drawtext-wordbreak-left", 16, 60},
      {"drawtext-opaque", 0, 0},
  };
  const auto hashes = testing::ReadPictureHashes(VELMORA_PARITY_HASHES);
  auto fonts = font::CreateFontService(96);
  const Bitmap background = testing::SceneBackground();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const testing::ParityScene* scene = SceneNamed(c.scene);
    ASSERT_NE(scene, nullptr);
    Bitmap platform;
    ASSERT_TRUE(codecs::ReadBmpFile(std::string(VELMORA_PLATFORM_TEXT) + "/" + c.scene + ".bmp", platform));
    // The picture on file is the one the Wine suite still sees the platform draw.
    ASSERT_TRUE(hashes.count(c.scene));
    EXPECT_EQ(testing::PictureHash(platform), hashes.at(c.scene)) << "the fixture is not the platform's picture";

    std::vector<testing::SceneOp> ops;
    std::string error;
    ASSERT_TRUE(testing::ParseScene(scene->script, ops, error)) << error;
    Bitmap ours = background;
    Canvas canvas(ours, fonts.get());
    ASSERT_TRUE(testing::DrawScene(ops, canvas, error)) << error;

    const InkBox want = InkOf(platform, background), got = InkOf(ours, background);
    ASSERT_GT(want.inked, 50);
    EXPECT_NEAR(got.left, want.left, 2);
    EXPECT_NEAR(got.top, want.top, 2);
    EXPECT_NEAR(got.right, want.right, 2);
    EXPECT_NEAR(got.bottom, want.bottom, 2);
    const int missing = InkWithoutNeighbour(platform, ours, background);
    const int extra = InkWithoutNeighbour(ours, platform, background);
    EXPECT_LE(missing, c.maxMissing);
    EXPECT_LE(extra, c.maxExtra);
  }
}

}  // namespace
}  // namespace gfx
