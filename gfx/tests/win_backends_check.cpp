// A tiny Windows program that exercises the platform's text and JPEG backends
// (run under wine by hand or by the end-to-end harness):
//   gfx_win_check FIXTURES-FOLDER
// FIXTURES-FOLDER holds the JPEGs Pillow wrote (gfx/codecs/tests/fixtures).
// The platform's decoder must give each block its known colour within the
// tolerance the native reader is held to; a picture of known blocks must come
// back from its own encoder at quality 80 with every block's colour. Exit code
// 0 when all of it holds and a text renders.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx/canvas.h"
#include "gfx/codecs/image_file.h"
#include "gfx/codecs/jpeg.h"
#include "gfx/codecs/tests/fixtures/pillow_jpegs.h"
#include "gfx/font/font_service.h"

namespace {

using gfx::Bitmap;
using gfx::Color;

int failures = 0;

void Expect(bool condition, const std::string& what) {
  if (condition) return;
  ++failures;
  std::printf("FAIL %s\n", what.c_str());
}

using Rgb3 = gfx::fixtures::BlockColour;

// The middle of a block within `tolerance` levels of each channel.
void ExpectBlock(const Bitmap& b, int x, int y, Rgb3 want, int tolerance, const std::string& what) {
  const Color c = b.pixel(x, y);
  const bool near = std::abs(gfx::RedOf(c) - want.r) <= tolerance &&
                    std::abs(gfx::GreenOf(c) - want.g) <= tolerance &&
                    std::abs(gfx::BlueOf(c) - want.b) <= tolerance;
  char got[64];
  std::snprintf(got, sizeof got, " (%d,%d,%d), not (%d,%d,%d)", gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c),
                want.r, want.g, want.b);
  Expect(near, what + " at " + std::to_string(x) + "," + std::to_string(y) + got);
}

// As the native reader's test holds them.
void CheckPillowJpegs(const std::string& folder) {
  const int tolerance = gfx::fixtures::kPillowJpegTolerance;
  for (const auto& c : gfx::fixtures::kPillowJpegs) {
    Bitmap b;
    const bool read = gfx::codecs::ReadJpegFile(folder + "\\" + c.file, b);
    Expect(read && b.size() == (gfx::Size{16, 16}), std::string(c.file) + " not read as 16 x 16");
    if (!read) continue;
    ExpectBlock(b, 4, 4, c.topLeft, tolerance, c.file);
    ExpectBlock(b, 12, 4, c.topRight, tolerance, c.file);
    ExpectBlock(b, 4, 12, c.bottomLeft, tolerance, c.file);
    ExpectBlock(b, 12, 12, c.bottomRight, tolerance, c.file);
    std::printf("%s read\n", c.file);
  }
}

// Sixteen-pixel blocks of saturated and mid colours, written at the system's
// quality and read back: a swapped channel or a lost row shows in a block.
void CheckRoundTrip() {
  const Rgb3 colours[2][3] = {{{255, 0, 0}, {0, 160, 0}, {0, 0, 255}}, {{255, 255, 0}, {128, 64, 32}, {255, 255, 255}}};
  Bitmap b(48, 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      const Rgb3 c = colours[y / 16][x / 16];
      b.setPixel(x, y, gfx::Rgb(c.r, c.g, c.b));
    }
  const auto jpg = gfx::codecs::EncodeJpeg(b, 80);
  Bitmap back;
  const bool ok = jpg && gfx::codecs::DecodeJpeg(*jpg, back) && back.size() == b.size();
  Expect(ok, "the round trip at quality 80 failed");
  if (!ok) return;
  for (int by = 0; by < 2; ++by)
    for (int bx = 0; bx < 3; ++bx) ExpectBlock(back, bx * 16 + 8, by * 16 + 8, colours[by][bx], 12, "round trip");
  std::printf("jpeg round trip ok (%zu bytes)\n", jpg->size());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gfx;
  if (argc < 2) {
    std::puts("usage: gfx_win_check FIXTURES-FOLDER");
    return 2;
  }
  auto fonts = font::CreateFontService(96);
  auto face = fonts->Open({"Arial", 12});
  Expect(face != nullptr, "no font");
  if (face) {
    Bitmap b(160, 40, 0xFFFFFF);
    Canvas c(b, fonts.get());
    c.setFont({"Arial", 12});
    c.TextOut(4, 4, "Velmora");
    int ink = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) ink += b.pixel(x, y) != 0xFFFFFFu;
    std::printf("font %s height %d (ascent %d, descent %d) extent %d ink %d\n", face->family().c_str(),
                face->metrics().height, face->metrics().ascent, face->metrics().descent,
                c.TextExtent("Velmora").cx, ink);
    Expect(ink > 0, "the text left no ink");
  }
  CheckPillowJpegs(argv[1]);
  CheckRoundTrip();
  return failures == 0 ? 0 : 1;
}
