#include "gfx/codecs/bmp_rle.h"

namespace gfx::codecs {

bool DecodeBmpRle(std::span<const std::uint8_t> d, bool fourBits, const std::vector<Pixel>& palette, Bitmap& img) {
  const int w = img.width(), h = img.height();
  const Pixel none = palette.empty() ? 0 : palette[0];
  for (int y = 0; y < h; ++y)
    for (Pixel* p = img.row(y), *end = p + w; p < end; ++p) *p = none;
  const auto colour = [&](std::uint32_t i) { return i < palette.size() ? palette[i] : Pixel{0}; };
  long long x = 0, row = 0;  // row counts up from the bottom
  const auto put = [&](std::uint32_t index) {
    if (x < w && row < h) img.row(h - 1 - static_cast<int>(row))[x] = colour(index);
    ++x;
  };
  std::size_t i = 0;
  while (row < h) {
    if (i + 2 > d.size()) return false;
    const std::uint32_t count = d[i], value = d[i + 1];
    i += 2;
    if (count > 0) {  // a counted run
      for (std::uint32_t k = 0; k < count && x < w; ++k) put(fourBits ? (k % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of picture
      return true;
    } else if (value == 2) {  // move right and up
      if (i + 2 > d.size()) return false;
      x += d[i];
      row += d[i + 1];
      i += 2;
    } else {  // a literal run of `value` pixels, padded to 16 bits
      const std::size_t bytes = fourBits ? (value + 1) / 2 : value;
      if (i + bytes > d.size()) return false;
      for (std::uint32_t k = 0; k < value; ++k) {
        const std::uint8_t b = d[i + (fourBits ? k / 2 : k)];
        put(fourBits ? (k % 2 == 0 ? b >> 4 : b & 0x0F) : b);
      }
      i += bytes + (bytes & 1);
    }
  }
  return true;  // the picture is full: what follows does not matter
}

}  // namespace gfx::codecs
