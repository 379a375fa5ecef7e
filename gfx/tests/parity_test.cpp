#include <gtest/gtest.h>

#include <cinttypes>
#include <string>

#include "gfx/canvas.h"
#include "gfx/testing/scene.h"

namespace gfx {
namespace {

using testing::ParityScene;

bool DrawsText(const ParityScene& s) {
  const std::string script = s.script;
  return script.find("textout") != std::string::npos || script.find("drawtext") != std::string::npos;
}

// Every scene the engine draws exactly as the platform does must come out the
// same here, on the native build: the same pixels, hash for hash. Scenes with a
// recorded difference and text (FreeType here, the platform's renderer there)
// are held by the Wine suite instead (and text, within its recorded
// difference, by TextParity). The hashes are of the platform's own pictures, as
// its GDI drew them under Wine (gfx_parity.exe --hashes, run by the Wine suite,
// which also checks that the file is still what the platform draws).
TEST(Parity, NativeDrawingEqualsThePlatformsPictures) {
  const auto platform = testing::ReadPictureHashes(VELMORA_PARITY_HASHES);
  ASSERT_FALSE(platform.empty()) << "no hashes in " << VELMORA_PARITY_HASHES;
  int compared = 0;
  for (const ParityScene& scene : testing::ParityScenes()) {
    const auto it = platform.find(scene.name);
    ASSERT_NE(it, platform.end()) << scene.name << " has no platform picture on record: run "
                                  << "gfx_parity.exe --hashes under Wine and keep its file";
    std::vector<testing::SceneOp> ops;
    std::string error;
    ASSERT_TRUE(testing::ParseScene(scene.script, ops, error)) << scene.name << ": " << error;
    Bitmap b = testing::SceneBackground();
    Canvas c(b);
    ASSERT_TRUE(testing::DrawScene(ops, c, error)) << scene.name << ": " << error;
    if (scene.allowedDiff > 0 || DrawsText(scene)) continue;
    ++compared;
    EXPECT_EQ(testing::PictureHash(b), it->second)
        << scene.name << " differs from the platform's picture (gfx_parity.exe " << scene.name
        << " under Wine shows where)";
  }
  EXPECT_GT(compared, 100);
}

TEST(Parity, ScenesParseAndMalformedOnesAreRefusedByName) {
  std::vector<testing::SceneOp> ops;
  std::string error;
  EXPECT_TRUE(testing::ParseScene("pen solid 3 #FF0000; moveto 1 2; textout 3 4 \"a; b\"", ops, error));
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].n, (std::vector<long long>{3, Rgb(255, 0, 0)}));
  EXPECT_EQ(ops[2].text, "a; b");
  EXPECT_FALSE(testing::ParseScene("pen solid 3 #FF00", ops, error));
  EXPECT_NE(error.find("pen"), std::string::npos);
  Bitmap b(4, 4);
  Canvas c(b);
  ASSERT_TRUE(testing::ParseScene("wobble 3", ops, error));
  EXPECT_FALSE(testing::DrawScene(ops, c, error));
  EXPECT_NE(error.find("wobble"), std::string::npos);
}

}  // namespace
}  // namespace gfx
