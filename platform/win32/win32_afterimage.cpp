// Afterimages: a picture left on the screen in a window of its own, since a
// composing desktop (and Wine) shows the windows beneath as soon as a window
// hides. It takes no input (layered and transparent to the mouse), never the
// focus, and goes at the next button, wheel or key press anywhere, the moment
// at which the windows beneath would repaint on a desktop that does not compose.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win32/win32_pictures.h"

namespace platform::win32 {
namespace {

constexpr const char* ClassName = "VelmoraAfterimage";

struct Afterimages {
  std::vector<HWND> windows;
  HHOOK mouse = nullptr;
  HHOOK keyboard = nullptr;
};
// The user-interface thread's; input hooks of this kind call back on it.
Afterimages& Live() {
  static thread_local Afterimages live;
  return live;
}

void CloseAll() {
  for (HWND w : Live().windows) PostMessageA(w, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK MouseWatch(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && (wParam == WM_LBUTTONDOWN || wParam == WM_RBUTTONDOWN || wParam == WM_MBUTTONDOWN ||
                            wParam == WM_XBUTTONDOWN || wParam == WM_MOUSEWHEEL || wParam == WM_MOUSEHWHEEL))
    CloseAll();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK KeyWatch(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN)) CloseAll();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void Unwatch() {
  Afterimages& a = Live();
  if (a.mouse) UnhookWindowsHookEx(a.mouse);
  if (a.keyboard) UnhookWindowsHookEx(a.keyboard);
  a.mouse = a.keyboard = nullptr;
}

LRESULT CALLBACK AfterimageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCDESTROY: {
      Afterimages& a = Live();
      a.windows.erase(std::remove(a.windows.begin(), a.windows.end(), hwnd), a.windows.end());
      if (a.windows.empty()) Unwatch();
      break;
    }
    default: break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool EnsureClass() {
  static bool registered = false;
  if (registered) return true;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = AfterimageProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = ClassName;
  registered = RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return registered;
}

}  // namespace

HWND LeaveAfterimage(Rect bounds, const gfx::Bitmap& picture, HWND above) {
  const int w = std::min(bounds.Width(), picture.width()), h = std::min(bounds.Height(), picture.height());
  if (w <= 0 || h <= 0 || !EnsureClass()) return nullptr;
  HWND hwnd = CreateWindowExA(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST,
                              ClassName, "", WS_POPUP, bounds.left, bounds.top, w, h, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd) return nullptr;
  // The picture goes in whole before the window shows, so it appears at once.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = TopDownInfo(w, h);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = false;
  if (memory && dib && bits) {
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<std::uint32_t*>(bits) + static_cast<std::size_t>(y) * w;
      std::memcpy(row, picture.row(y), static_cast<std::size_t>(w) * sizeof(std::uint32_t));
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;  // opaque
    }
    HGDIOBJ old = SelectObject(memory, dib);
    POINT at{bounds.left, bounds.top}, origin{0, 0};
    SIZE size{w, h};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, 0};
    ok = UpdateLayeredWindow(hwnd, screen, &at, &size, memory, &origin, 0, &blend, ULW_ALPHA) != 0;
    SelectObject(memory, old);
  }
  if (dib) DeleteObject(dib);
  if (memory) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!ok) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  Afterimages& a = Live();
  a.windows.push_back(hwnd);
  if (!a.mouse) a.mouse = SetWindowsHookExA(WH_MOUSE_LL, MouseWatch, GetModuleHandleA(nullptr), 0);
  if (!a.keyboard) a.keyboard = SetWindowsHookExA(WH_KEYBOARD_LL, KeyWatch, GetModuleHandleA(nullptr), 0);
  SetWindowPos(hwnd, above ? above : HWND_TOPMOST, bounds.left, bounds.top, w, h,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return hwnd;
}

void RemoveAfterimage(HWND afterimage) {
  Afterimages& a = Live();
  if (std::find(a.windows.begin(), a.windows.end(), afterimage) != a.windows.end()) DestroyWindow(afterimage);
}

}  // namespace platform::win32
