#include <gtest/gtest.h>

#include "gfx/codecs/bmp.h"
#include "gfx/tests/test_util.h"

namespace gfx {
namespace {

// A picture whose colours survive every depth: few enough for a 1-bit palette
// per pair, and channel values exact in 5 and 6 bits (0, 8, 255).
Bitmap Fixture(int colours) {
  const Color all[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x08FF00, 0xFF0008, 0x00FFFF, 0x080808, 0xFF00FF};
  Bitmap b(13, 5);  // odd width: rows need padding at every depth
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x) b.setPixel(x, y, all[(x * 3 + y) % colours]);
  return b;
}

TEST(Bmp, RoundTripsAtEveryDepth) {
  struct Case {
    int bits;
    bool fields;
    int colours;
  };
  for (const Case& k : {Case{1, false, 2}, Case{4, false, 8}, Case{8, false, 8}, Case{16, false, 8},
                        Case{16, true, 8}, Case{24, false, 8}, Case{32, false, 8}, Case{32, true, 8}}) {
    const Bitmap src = Fixture(k.colours);
    const auto bytes = codecs::EncodeBmp(src, {k.bits, k.fields});
    ASSERT_TRUE(bytes) << k.bits;
    Bitmap back;
    ASSERT_TRUE(codecs::DecodeBmp(*bytes, back)) << k.bits;
    EXPECT_TRUE(test::SamePicture(back, src, "bmp" + std::to_string(k.bits))) << k.bits << " fields " << k.fields;
  }
}

TEST(Bmp, PaletteDepthRefusesTooManyColours) {
  EXPECT_FALSE(codecs::EncodeBmp(Fixture(8), {1}));
  EXPECT_FALSE(codecs::EncodeBmp(test::RandomBitmap(20, 20, 1), {8}));
  EXPECT_FALSE(codecs::EncodeBmp(Bitmap(), {24}));
  EXPECT_FALSE(codecs::EncodeBmp(Fixture(2), {12}));
}

std::vector<std::uint8_t> Le(std::initializer_list<std::uint32_t> words, int size) {
  std::vector<std::uint8_t> v;
  for (std::uint32_t w : words)
    for (int i = 0; i < size; ++i) v.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
  return v;
}

// Variants our writer never produces: a core header with a 3-byte palette, a
// top-down V4 image with 4-4-4 bit fields.
TEST(Bmp, ReadsCoreHeadersAndTopDownBitfields) {
  std::vector<std::uint8_t> core = {'B', 'M'};
  for (auto part : {Le({0, 0}, 4), Le({14 + 12 + 6}, 4), Le({12}, 4), Le({2, 2, 1, 1}, 2)})
    core.insert(core.end(), part.begin(), part.end());
  core.insert(core.end(), {0x00, 0x00, 0xFF, /* red */ 0xFF, 0x00, 0x00 /* blue */});
  core.insert(core.end(), {0x40, 0, 0, 0, 0x80, 0, 0, 0});  // bottom row: 0,1; top row: 1,0
  Bitmap b;
  ASSERT_TRUE(codecs::DecodeBmp(core, b));
  EXPECT_EQ(b.pixel(0, 1), 0x0000FFu);
  EXPECT_EQ(b.pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(b.pixel(0, 0), 0xFF0000u);

  std::vector<std::uint8_t> v4 = {'B', 'M'};
  for (auto part : {Le({0, 0, 14 + 108}, 4), Le({108, 1, static_cast<std::uint32_t>(-2)}, 4), Le({1, 16}, 2),
                    Le({3, 0, 0, 0, 0, 0, 0x0F00, 0x00F0, 0x000F, 0}, 4)})
    v4.insert(v4.end(), part.begin(), part.end());
  v4.resize(14 + 108, 0);
  v4.insert(v4.end(), {0x00, 0x0F, 0, 0, /* row 0: red */ 0xF0, 0x00, 0, 0 /* row 1: green */});
  ASSERT_TRUE(codecs::DecodeBmp(v4, b));
  EXPECT_EQ(b.pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(b.pixel(0, 1), 0x00FF00u);
}

TEST(Bmp, DamagedFilesFailCleanly) {
  const auto good = *codecs::EncodeBmp(Fixture(8), {8});
  Bitmap keep(3, 3, 0x123456);
  // Every truncation of a valid file.
  for (std::size_t n = 0; n < good.size(); ++n) {
    ASSERT_FALSE(codecs::DecodeBmp(std::span(good.data(), n), keep)) << n;
  }
  EXPECT_EQ(keep.width(), 3);
  auto patched = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    auto v = good;
    std::size_t i = at;
    for (std::uint8_t x : bytes) v[i++] = x;
    return v;
  };
  const std::vector<std::vector<std::uint8_t>> bad = {
      patched(0, {'X'}),                     // signature
      patched(14, {41}),                     // header size
      patched(18, {0, 0, 0, 0}),             // zero width
      patched(18, {0xFF, 0xFF, 0xFF, 0x7F}), // absurd width
      patched(22, {0, 0, 0, 0x80}),          // most negative height
      patched(28, {7}),                      // bit depth
      patched(30, {2}),                      // 4-bit run-length compression on 8 bits
      patched(30, {4}),                      // JPEG inside
      patched(10, {0xFF, 0xFF, 0xFF, 0}),    // pixel offset past the end
  };
  for (const auto& v : bad) EXPECT_FALSE(codecs::DecodeBmp(v, keep));
  // Palette indices beyond the palette read as black rather than out of bounds.
  auto fewColours = patched(46, {2});
  EXPECT_TRUE(codecs::DecodeBmp(fewColours, keep));
  EXPECT_FALSE(codecs::DecodeBmp(good, keep, 10));  // larger than the caller allows
}

// A run-length compressed file: 16 palette entries, entry i being the colour
// RleColour(i), then the runs.
Pixel RleColour(int i) { return static_cast<Pixel>(0x100000 * i + 0x0300 * i + 7 * i); }

std::vector<std::uint8_t> RleFile(int w, int h, int bits, std::initializer_list<std::uint8_t> runs, bool topDown = false) {
  std::vector<std::uint8_t> v = {'B', 'M'};
  const std::uint32_t offset = 14 + 40 + 16 * 4;
  for (auto part : {Le({0, 0, offset, 40, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(topDown ? -h : h)}, 4),
                    Le({1, static_cast<std::uint32_t>(bits)}, 2),
                    Le({bits == 8 ? 1u : 2u, static_cast<std::uint32_t>(runs.size()), 0, 0, 16, 0}, 4)})
    v.insert(v.end(), part.begin(), part.end());
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t p = RleColour(i);
    v.insert(v.end(), {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16), 0});
  }
  v.insert(v.end(), runs);
  return v;
}

// Each case's picture as palette indices in hex, top row first, worked out by
// hand from the runs.
TEST(Bmp, RunLengthCompressedPicturesUnpackEveryKindOfRun) {
  struct Case {
    const char* what;
    int w, h, bits;
    std::vector<std::uint8_t> runs;
    std::vector<const char*> rows;
  } cases[] = {
      {"counted and literal runs, 8 bits", 5, 2, 8,
       {3, 0x02, 2, 0x05, 0, 0, /* literal of 3, padded */ 0, 3, 0x0A, 0x0B, 0x0C, 0, 2, 0x01, 0, 0, 0, 1},
       {"ABC11", "22255"}},
      {"a line ended early and the picture ended early", 4, 3, 8, {2, 0x07, 0, 0, 4, 0x03, 0, 1}, {"0000", "3333", "7700"}},
      {"a move right and up", 4, 3, 8, {1, 0x09, 0, 2, 2, 1, 1, 0x04, 0, 0, 0, 1}, {"0000", "0004", "9000"}},
      {"a run past the right edge is cut", 3, 1, 8, {5, 0x06, 0, 1}, {"666"}},
      {"alternating nibbles, 4 bits", 5, 1, 4, {5, 0x1E, 0, 1}, {"1E1E1"}},
      {"an odd literal of nibbles, padded", 6, 2, 4, {0, 3, 0x4F, 0x20, 0, 0, 6, 0xCD, 0, 0, 0, 1}, {"CDCDCD", "4F2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = RleFile(c.w, c.h, c.bits, {});
    std::vector<std::uint8_t> v(file);
    v.insert(v.end(), c.runs.begin(), c.runs.end());
    Bitmap b;
    ASSERT_TRUE(codecs::DecodeBmp(v, b));
    ASSERT_EQ(b.size(), (Size{c.w, c.h}));
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const char ch = c.rows[static_cast<std::size_t>(y)][x];
        const int index = ch <= '9' ? ch - '0' : ch - 'A' + 10;
        EXPECT_EQ(b.row(y)[x], RleColour(index)) << "at " << x << "," << y;
      }
  }
}

TEST(Bmp, DamagedRunLengthPicturesFailCleanly) {
  Bitmap keep(2, 2, 0x123456);
  const std::vector<std::vector<std::uint8_t>> bad = {
      RleFile(4, 2, 8, {4, 1, 0, 0}),           // the data ends before the picture
      RleFile(4, 2, 8, {0, 4, 1, 2}),           // a literal run cut short
      RleFile(4, 2, 8, {0, 2, 1}),              // a move cut short
      RleFile(4, 1, 8, {4, 1, 0, 1}, true),     // top-down
  };
  for (const auto& v : bad) EXPECT_FALSE(codecs::DecodeBmp(v, keep));
  EXPECT_EQ(keep.width(), 2);
}

}  // namespace
}  // namespace gfx
