// Printing on the default printer: one job of one page with the picture
// stretched onto the page as the program asks.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/win32_pictures.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {
namespace {

// A device context of the default printer; null when there is none.
HDC DefaultPrinterDc() {
  DWORD size = 0;
  GetDefaultPrinterA(nullptr, &size);
  if (size == 0) return nullptr;
  std::vector<char> name(size);
  if (!GetDefaultPrinterA(name.data(), &size)) return nullptr;
  return CreateDCA("WINSPOOL", name.data(), nullptr, nullptr);
}

}  // namespace

std::optional<PrinterResolution> Win32Printing::DefaultPrinter() {
  HDC dc = DefaultPrinterDc();
  if (!dc) return std::nullopt;
  PrinterResolution r{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
  DeleteDC(dc);
  if (r.x <= 0 || r.y <= 0) return std::nullopt;
  return r;
}

bool Win32Printing::PrintPicture(std::string_view document, const gfx::Bitmap& picture, Rect target) {
  if (picture.empty()) return false;
  HDC dc = DefaultPrinterDc();
  if (!dc) return false;
  std::string name(document);
  DOCINFOA doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = name.c_str();
  bool ok = StartDocA(dc, &doc) > 0;
  if (ok && StartPage(dc) > 0) {
    BITMAPINFO info = TopDownInfo(picture.stride(), picture.height());
    ok = StretchDIBits(dc, target.left, target.top, target.Width(), target.Height(), 0, 0, picture.width(),
                       picture.height(), picture.data(), &info, DIB_RGB_COLORS, SRCCOPY) != GDI_ERROR;
    ok = EndPage(dc) > 0 && ok;
  } else {
    ok = false;
  }
  if (ok)
    ok = EndDoc(dc) > 0;
  else
    AbortDoc(dc);
  DeleteDC(dc);
  return ok;
}

}  // namespace platform::win32
