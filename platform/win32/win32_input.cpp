#include "platform/win32/win32_input.h"

#include <windows.h>

#include <cstring>

namespace platform::win32 {

// ---- synthesized input ----

std::uint16_t Win32InputSynthesis::ScanCode(std::uint8_t vk) {
  return static_cast<std::uint16_t>(MapVirtualKeyA(vk, 0));  // MAPVK_VK_TO_VSC
}

void Win32InputSynthesis::SendKey(std::uint8_t vk, std::uint16_t scanCode, bool up) {
  keybd_event(vk, static_cast<BYTE>(scanCode), up ? KEYEVENTF_KEYUP : 0, 0);
}

void Win32InputSynthesis::SendMouse(MouseAction action) {
  // No coordinates: the event acts at the pointer's position.
  mouse_event(static_cast<DWORD>(action), 0, 0, 0, 0);
}

// ---- the input state ----

bool Win32InputState::ButtonDown(std::uint32_t vk) { return (GetAsyncKeyState(static_cast<int>(vk)) & 0x8000) != 0; }
bool Win32InputState::KeyDown(std::uint32_t vk) { return (GetKeyState(static_cast<int>(vk)) & 0x8000) != 0; }
bool Win32InputState::ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }
void Win32InputState::SwapButtons(bool swap) { SwapMouseButton(swap ? TRUE : FALSE); }

void Win32InputState::InvertDesktopLine(Point from, Point to) {
  HWND desktop = GetDesktopWindow();
  HDC dc = GetWindowDC(desktop);
  if (!dc) return;
  LOGBRUSH brush{BS_SOLID, RGB(0, 0, 255), 0};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, &brush, 0, nullptr);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  int oldMode = SetROP2(dc, R2_NOTXORPEN);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
  SetROP2(dc, oldMode);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  ReleaseDC(desktop, dc);
}

// ---- the clipboard ----

Win32Clipboard::~Win32Clipboard() {
  if (owner_) DestroyWindow(static_cast<HWND>(owner_));
}

// Another program may hold the clipboard open for a moment: a few short tries.
bool Win32Clipboard::Open() {
  if (!owner_) {
    // A clipboard opened without a window cannot take data once emptied.
    owner_ = CreateWindowExA(0, "STATIC", "VelmoraClipboard", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!owner_) return false;
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (OpenClipboard(static_cast<HWND>(owner_))) return true;
    Sleep(20);
  }
  return false;
}

bool Win32Clipboard::SetText(std::string_view text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block) return false;
  if (char* p = static_cast<char*>(GlobalLock(block))) {
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = 0;
    GlobalUnlock(block);
  }
  if (!Open()) {
    GlobalFree(block);
    return false;
  }
  bool stored = EmptyClipboard() && SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  // Once stored, the block is the system's.
  if (!stored) GlobalFree(block);
  return stored;
}

std::optional<std::string> Win32Clipboard::Text() {
  if (!Open()) return std::nullopt;
  std::optional<std::string> out;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(h))) {
      out = std::string(p, strnlen(p, GlobalSize(h)));
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return out;
}

}  // namespace platform::win32
