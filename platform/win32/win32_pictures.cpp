// Pictures in our windows: painted from the bitmap whenever Windows asks,
// presented part by part as the program changes them.
#include <windows.h>

#include <algorithm>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_pictures.h"
#include "platform/win32/win32_window_system.h"

namespace platform::win32 {
namespace {

constexpr const char* PictureProp = "VelmoraPicture";
constexpr const char* CursorProp = "VelmoraCursor";
constexpr const char* OwnCursorProp = "VelmoraOwnCursor";

Rect Clipped(Rect r, const gfx::Bitmap& b) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, b.width()), std::min(r.bottom, b.height())};
}

}  // namespace

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

void DrawBitmap(HDC dc, Point to, const gfx::Bitmap& bitmap, Rect source) {
  source = Clipped(source, bitmap);
  if (source.Width() <= 0 || source.Height() <= 0) return;
  // The band of rows described as a DIB of its own.
  BITMAPINFO info = TopDownInfo(bitmap.stride(), source.Height());
  SetDIBitsToDevice(dc, to.x, to.y, static_cast<DWORD>(source.Width()), static_cast<DWORD>(source.Height()),
                    source.left, 0, 0, static_cast<UINT>(source.Height()), bitmap.row(source.top), &info,
                    DIB_RGB_COLORS);
}

const gfx::Bitmap* PictureOf(HWND hwnd) { return static_cast<const gfx::Bitmap*>(GetPropA(hwnd, PictureProp)); }

void ForgetPicture(HWND hwnd) {
  RemovePropA(hwnd, PictureProp);
  RemovePropA(hwnd, CursorProp);
  RemovePropA(hwnd, OwnCursorProp);
}

bool AnswerPictureMessage(HWND hwnd, UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
  if (msg == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT && GetPropA(hwnd, OwnCursorProp)) {
    ::SetCursor(static_cast<HCURSOR>(GetPropA(hwnd, CursorProp)));  // none: no pointer
    result = TRUE;
    return true;
  }
  const gfx::Bitmap* picture = PictureOf(hwnd);
  if (!picture) return false;
  if (msg == WM_ERASEBKGND) {
    result = 1;  // the picture covers it; erasing first would flicker
    return true;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    Rect r{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom};
    DrawBitmap(dc, {std::max(r.left, 0), std::max(r.top, 0)}, *picture, r);
    EndPaint(hwnd, &ps);
    result = 0;
    return true;
  }
  return false;
}

void Win32WindowSystem::SetPicture(WindowHandle w, const gfx::Bitmap* picture) {
  HWND h = ToHwnd(w);
  if (picture)
    SetPropA(h, PictureProp, const_cast<gfx::Bitmap*>(picture));
  else
    RemovePropA(h, PictureProp);
  InvalidateRect(h, nullptr, FALSE);
}

void Win32WindowSystem::PresentPicture(WindowHandle w, Rect dirty) {
  HWND h = ToHwnd(w);
  const gfx::Bitmap* picture = PictureOf(h);
  if (!picture || !IsWindowVisible(h)) return;
  HDC dc = GetDC(h);
  dirty = Clipped(dirty, *picture);
  DrawBitmap(dc, {dirty.left, dirty.top}, *picture, dirty);
  ReleaseDC(h, dc);
}

void Win32WindowSystem::HideLeavingPicture(WindowHandle w) {
  HWND h = ToHwnd(w);
  const gfx::Bitmap* picture = PictureOf(h);
  RECT r{};
  GetWindowRect(h, &r);
  // A composing desktop (and Wine) shows the windows beneath the moment a
  // window hides: the picture is left behind in a window of its own instead.
  if (picture && IsWindowVisible(h)) LeaveAfterimage({r.left, r.top, r.right, r.bottom}, *picture, h);
  ShowWindow(h, SW_HIDE);
}

void Win32WindowSystem::SetWindowCursor(WindowHandle w, CursorHandle cursor) {
  HWND h = ToHwnd(w);
  SetPropA(h, CursorProp, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(cursor.value)));
  SetPropA(h, OwnCursorProp, reinterpret_cast<HANDLE>(1));
  // The pointer changes at once when it is over the window.
  POINT p;
  if (GetCursorPos(&p) && WindowFromPoint(p) == h)
    ::SetCursor(reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(cursor.value)));
}

CursorHandle Win32WindowSystem::SystemCursor(StandardCursor kind) {
  LPCSTR id = reinterpret_cast<LPCSTR>(IDC_ARROW);
  switch (kind) {
    case StandardCursor::Arrow: id = reinterpret_cast<LPCSTR>(IDC_ARROW); break;
    case StandardCursor::Cross: id = reinterpret_cast<LPCSTR>(IDC_CROSS); break;
    case StandardCursor::IBeam: id = reinterpret_cast<LPCSTR>(IDC_IBEAM); break;
    case StandardCursor::HandPoint: id = reinterpret_cast<LPCSTR>(IDC_HAND); break;
    case StandardCursor::Wait: id = reinterpret_cast<LPCSTR>(IDC_WAIT); break;
    case StandardCursor::AppStarting: id = reinterpret_cast<LPCSTR>(IDC_APPSTARTING); break;
    case StandardCursor::Help: id = reinterpret_cast<LPCSTR>(IDC_HELP); break;
    case StandardCursor::No: id = reinterpret_cast<LPCSTR>(IDC_NO); break;
    case StandardCursor::SizeAll: id = reinterpret_cast<LPCSTR>(IDC_SIZEALL); break;
    case StandardCursor::SizeNS: id = reinterpret_cast<LPCSTR>(IDC_SIZENS); break;
    case StandardCursor::SizeWE: id = reinterpret_cast<LPCSTR>(IDC_SIZEWE); break;
    case StandardCursor::SizeNWSE: id = reinterpret_cast<LPCSTR>(IDC_SIZENWSE); break;
    case StandardCursor::SizeNESW: id = reinterpret_cast<LPCSTR>(IDC_SIZENESW); break;
    case StandardCursor::UpArrow: id = reinterpret_cast<LPCSTR>(IDC_UPARROW); break;
  }
  return CursorHandle{reinterpret_cast<std::uintptr_t>(LoadCursorA(nullptr, id))};
}

}  // namespace platform::win32
