// The resources of a program file, seen from outside it.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "e2e/inspect/inspect.h"

namespace inspect {
namespace {

// The pixels as 32-bit top-down rows, summed in the order another reader
// would give them (red, green, blue), so the sum can be compared with one
// made from the picture's file.
std::uint32_t PixelSum(HBITMAP bitmap, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
  HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, height, bgra.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  if (rows != height) return 0;
  std::uint32_t sum = 2166136261u;
  for (std::size_t i = 0; i < bgra.size(); i += 4)
    for (int c : {2, 1, 0}) sum = (sum ^ bgra[i + c]) * 16777619u;
  return sum;
}

}  // namespace

std::optional<ResourceImage> LoadProgramResource(const std::string& programPath, ResourceKind kind,
                                                 const std::string& name, int size) {
  HMODULE module = LoadLibraryExA(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return std::nullopt;
  std::optional<ResourceImage> result;
  const UINT type = kind == ResourceKind::Bitmap ? IMAGE_BITMAP : kind == ResourceKind::Cursor ? IMAGE_CURSOR : IMAGE_ICON;
  if (HANDLE h = LoadImageA(module, name.c_str(), type, size, size, kind == ResourceKind::Bitmap ? LR_CREATEDIBSECTION : 0)) {
    ResourceImage r;
    if (kind == ResourceKind::Bitmap) {
      BITMAP bm{};
      if (GetObjectA(h, sizeof bm, &bm)) r.width = bm.bmWidth, r.height = bm.bmHeight;
      r.pixelSum = PixelSum(static_cast<HBITMAP>(h), r.width, r.height);
      DeleteObject(h);
    } else {
      ICONINFO info{};
      if (GetIconInfo(static_cast<HICON>(h), &info)) {
        BITMAP bm{};
        HBITMAP shape = info.hbmColor ? info.hbmColor : info.hbmMask;
        if (GetObjectA(shape, sizeof bm, &bm)) {
          r.width = bm.bmWidth;
          r.height = info.hbmColor ? bm.bmHeight : bm.bmHeight / 2;  // a mask-only picture holds both halves
        }
        r.hotspotX = static_cast<int>(info.xHotspot);
        r.hotspotY = static_cast<int>(info.yHotspot);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
      }
      if (kind == ResourceKind::Cursor) DestroyCursor(static_cast<HCURSOR>(h));
      else DestroyIcon(static_cast<HICON>(h));
    }
    result = r;
  }
  FreeLibrary(module);
  return result;
}

std::optional<std::string> ProgramManifest(const std::string& programPath) {
  HMODULE module = LoadLibraryExA(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return std::nullopt;
  std::optional<std::string> text;
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)))
    if (HGLOBAL loaded = LoadResource(module, found))
      if (const void* bytes = LockResource(loaded))
        text = std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
  FreeLibrary(module);
  return text;
}

}  // namespace inspect
