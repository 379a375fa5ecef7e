#include "gfx/tests/win32/rle_bmp_check.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "gfx/codecs/bmp.h"

namespace gfx::testing {

namespace {

struct RleCase {
  const char* name;
  int w, h, bits;
  std::vector<std::uint8_t> runs;
};

// Counted and literal runs (odd ones padded), lines and pictures ended early,
// moves, runs past the right edge, nibbles.
const RleCase Cases[] = {
    {"bmp-rle8-runs", 5, 3, 8, {3, 2, 2, 5, 0, 0, 0, 3, 10, 11, 12, 0, 2, 1, 0, 0, 2, 7, 0, 0, 0, 1}},
    {"bmp-rle8-early-ends", 6, 4, 8, {2, 7, 0, 0, 6, 3, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 1}},
    {"bmp-rle8-moves", 7, 5, 8, {1, 9, 0, 2, 2, 1, 1, 4, 0, 2, 3, 2, 2, 6, 0, 0, 1, 8, 0, 1}},
    {"bmp-rle8-past-the-edge", 4, 2, 8, {9, 6, 0, 0, 2, 1, 0, 3, 12, 13, 14, 0, 0, 0, 0, 1}},
    {"bmp-rle4-runs", 7, 3, 4, {7, 0x1E, 0, 0, 0, 3, 0x4F, 0x20, 3, 0x77, 0, 0, 0, 6, 0xAB, 0xCD, 0xEF, 0, 0, 0, 0, 1}},
    {"bmp-rle4-moves", 6, 4, 4, {2, 0x35, 0, 2, 1, 2, 4, 0x9A, 0, 0, 0, 5, 0x12, 0x34, 0x50, 0, 0, 1}},
};

constexpr std::uint32_t PaletteColour(int i) { return static_cast<std::uint32_t>(0x100000 * i + 0x0300 * i + 7 * i); }

}  // namespace

int CheckRleBmpsAgainstThePlatform(int& passed) {
  int failed = 0;
  for (const RleCase& c : Cases) {
    // The file: headers, 16 palette entries, the runs.
    struct Info {
      BITMAPINFOHEADER h;
      RGBQUAD colours[16];
    } info{};
    info.h.biSize = sizeof(BITMAPINFOHEADER);
    info.h.biWidth = c.w;
    info.h.biHeight = c.h;
    info.h.biPlanes = 1;
    info.h.biBitCount = static_cast<WORD>(c.bits);
    info.h.biCompression = c.bits == 8 ? BI_RLE8 : BI_RLE4;
    info.h.biSizeImage = static_cast<DWORD>(c.runs.size());
    info.h.biClrUsed = 16;
    for (int i = 0; i < 16; ++i) {
      const std::uint32_t p = PaletteColour(i);
      info.colours[i] = {static_cast<BYTE>(p), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p >> 16), 0};
    }
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof info;
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(c.runs.size());
    std::vector<std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(&fh),
                                   reinterpret_cast<const std::uint8_t*>(&fh) + sizeof fh);
    file.insert(file.end(), reinterpret_cast<const std::uint8_t*>(&info),
                reinterpret_cast<const std::uint8_t*>(&info) + sizeof info);
    file.insert(file.end(), c.runs.begin(), c.runs.end());
    Bitmap ours;
    if (!codecs::DecodeBmp(file, ours)) {
      std::printf("FAIL parity %s: our reader refused it\n", c.name);
      ++failed;
      continue;
    }
    // The platform: the runs drawn into a top-down 32-bit DIB section that
    // starts as palette entry 0, which is what our reader gives skipped pixels
    // (the platform leaves them as they were).
    BITMAPINFO dib{};
    dib.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    dib.bmiHeader.biWidth = c.w;
    dib.bmiHeader.biHeight = -c.h;
    dib.bmiHeader.biPlanes = 1;
    dib.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP section = CreateDIBSection(dc, &dib, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool same = false;
    int lines = 0;
    if (section && bits) {
      auto* px = static_cast<std::uint32_t*>(bits);
      for (int i = 0; i < c.w * c.h; ++i) px[i] = PaletteColour(0);
      HGDIOBJ old = SelectObject(dc, section);
      lines = SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(c.w), static_cast<DWORD>(c.h), 0, 0, 0,
                                static_cast<UINT>(c.h), c.runs.data(), reinterpret_cast<const BITMAPINFO*>(&info),
                                DIB_RGB_COLORS);
      GdiFlush();
      same = ours.width() == c.w && ours.height() == c.h;
      for (int y = 0; same && y < c.h; ++y)
        for (int x = 0; same && x < c.w; ++x) same = (px[y * c.w + x] & 0xFFFFFF) == (ours.row(y)[x] & 0xFFFFFF);
      SelectObject(dc, old);
      DeleteObject(section);
    }
    DeleteDC(dc);
    if (same) {
      std::printf("ok parity %s\n", c.name);
      ++passed;
    } else {
      std::printf("FAIL parity %s: the platform decodes it otherwise (%d lines drawn)\n", c.name, lines);
      ++failed;
    }
  }
  return failed;
}

}  // namespace gfx::testing
