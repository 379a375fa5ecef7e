// The readers and the BMP writer against another program: files Pillow wrote
// (fixtures/README.md says what they hold), and our BMP read back by Pillow.
// Colours are compared where they are known, so a reader that swaps red and
// blue, flips the rows, or reads CMYK inverted fails here even when it agrees
// with our own writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gfx/codecs/bmp.h"
#include "gfx/codecs/image_file.h"
#include "gfx/codecs/jpeg.h"
#include "gfx/codecs/tests/fixtures/pillow_jpegs.h"

namespace gfx {
namespace {

std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VELMORA_SOURCE_DIR");
  return std::string(root ? root : ".") + "/gfx/codecs/tests/fixtures/" + name;
}

using Rgb3 = fixtures::BlockColour;

// The picture of pil_rgb24.bmp and pil_pal8.bmp, top row first.
constexpr Rgb3 BmpColours[3][5] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}},
    {{255, 0, 255}, {255, 255, 255}, {0, 0, 0}, {128, 64, 32}, {32, 64, 128}},
    {{1, 2, 3}, {250, 128, 7}, {7, 128, 250}, {200, 200, 200}, {17, 34, 51}},
};

void ExpectPixel(const Bitmap& b, int x, int y, Rgb3 want, int tolerance, const std::string& what) {
  const Color c = b.pixel(x, y);
  SCOPED_TRACE(what + " at " + std::to_string(x) + "," + std::to_string(y));
  EXPECT_NEAR(RedOf(c), want.r, tolerance);
  EXPECT_NEAR(GreenOf(c), want.g, tolerance);
  EXPECT_NEAR(BlueOf(c), want.b, tolerance);
}

TEST(IndependentFiles, BmpsPillowWroteReadWithEveryColourInItsPlace) {
  for (const char* name : {"pil_rgb24.bmp", "pil_pal8.bmp"}) {
    Bitmap b;
    ASSERT_TRUE(codecs::ReadBmpFile(Fixture(name), b)) << name;
    ASSERT_EQ(b.size(), (Size{5, 3})) << name;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) ExpectPixel(b, x, y, BmpColours[y][x], 0, name);
  }
}

// Four 8 x 8 blocks of one colour each; a block's middle decodes to its colour
// within a few levels of the quantisation.
TEST(IndependentFiles, JpegsPillowWroteReadByColourWhateverTheirColourSpace) {
  for (const auto& c : fixtures::kPillowJpegs) {
    Bitmap b;
    ASSERT_TRUE(codecs::ReadJpegFile(Fixture(c.file), b)) << c.file;
    ASSERT_EQ(b.size(), (Size{16, 16})) << c.file;
    const int tolerance = fixtures::kPillowJpegTolerance;
    ExpectPixel(b, 4, 4, c.topLeft, tolerance, c.file);
    ExpectPixel(b, 12, 4, c.topRight, tolerance, c.file);
    ExpectPixel(b, 4, 12, c.bottomLeft, tolerance, c.file);
    ExpectPixel(b, 12, 12, c.bottomRight, tolerance, c.file);
  }
}

// What Pillow reads from a file: "W H" then one "R G B" line a pixel, top row first.
bool ReadWithPillow(const std::string& path, int& w, int& h, std::vector<Rgb3>& pixels, std::string& why) {
  const std::string out = path + ".pil.txt";
  const std::string command = "/usr/bin/python3 '" + Fixture("read_with_pil.py") + "' '" + path + "' > '" + out +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(out);
  if (status != 0) {
    why = "Pillow could not read it (scripts/setup.sh installs python3-pil): " + text.str();
    return false;
  }
  text.seekg(0);
  text >> w >> h;
  for (Rgb3 p; text >> p.r >> p.g >> p.b;) pixels.push_back(p);
  return true;
}

// Run-length compressed pictures (the BMP fuzzer's seeds, made byte by byte:
// Pillow reads these but does not write them) read alike by Pillow and by us.
// Pillow 9.4 misreads moves and odd literal runs of nibbles, so those are
// checked by hand in bmp_test.cpp instead.
TEST(IndependentFiles, RunLengthBmpsReadAsPillowReadsThem) {
  const char* root = std::getenv("VELMORA_SOURCE_DIR");
  for (const char* name : {"rle8.bmp", "rle4.bmp"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(root ? root : ".") + "/gfx/codecs/fuzz/corpus/bmp/" + name;
    Bitmap ours;
    ASSERT_TRUE(codecs::ReadBmpFile(path, ours));
    int w = 0, h = 0;
    std::vector<Rgb3> pixels;
    std::string why;
    ASSERT_TRUE(ReadWithPillow(path, w, h, pixels, why)) << why;
    ASSERT_EQ(ours.size(), (Size{w, h}));
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ExpectPixel(ours, x, y, pixels[static_cast<std::size_t>(y * w + x)], 0, name);
  }
}

TEST(IndependentFiles, BmpsWeWriteReadInPillowWithEveryColourInItsPlace) {
  Bitmap src(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) src.setPixel(x, y, Rgb(BmpColours[y][x].r, BmpColours[y][x].g, BmpColours[y][x].b));
  for (int bits : {8, 24, 32}) {
    SCOPED_TRACE(std::to_string(bits) + " bits");
    const auto bytes = codecs::EncodeBmp(src, {bits});
    ASSERT_TRUE(bytes);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("velmora-ours-" + std::to_string(bits) + ".bmp")).string();
    {
      std::ofstream f(path, std::ios::binary);
      f.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    int w = 0, h = 0;
    std::vector<Rgb3> pixels;
    std::string why;
    const bool read = ReadWithPillow(path, w, h, pixels, why);
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << why;
    ASSERT_EQ(w, 5);
    ASSERT_EQ(h, 3);
    ASSERT_EQ(pixels.size(), 15u);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const Rgb3 got = pixels[static_cast<std::size_t>(y * 5 + x)], want = BmpColours[y][x];
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
            << "at " << x << "," << y << ": Pillow reads " << got.r << " " << got.g << " " << got.b;
      }
  }
}

}  // namespace
}  // namespace gfx
