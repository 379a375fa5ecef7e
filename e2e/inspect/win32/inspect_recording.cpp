// A window of another program that records the input it receives, for the
// end-to-end harness: built into the probe, and alone as the 32-bit
// vrecord32.exe (a 32-bit program in front, for the 32-bit hooks). Test tools only.
#include <windows.h>

#include <cstdio>

#include "e2e/inspect/inspect.h"

namespace inspect {
namespace {

std::FILE* recordLog = nullptr;

void Record(UINT msg, WPARAM wParam, LPARAM lParam, POINT pt) {
  if (!recordLog) return;
  // Key messages also show the scan code their lParam carries.
  if (msg >= WM_KEYFIRST && msg <= WM_KEYLAST)
    std::fprintf(recordLog, "%04X %04llX %ld %ld sc %02X\n", msg, static_cast<unsigned long long>(wParam), pt.x, pt.y,
                 static_cast<unsigned>((lParam >> 16) & 0xFF));
  else
    std::fprintf(recordLog, "%04X %04llX %ld %ld\n", msg, static_cast<unsigned long long>(wParam), pt.x, pt.y);
  // The harness reads the log while the window runs.
  std::fflush(recordLog);
}

bool IsInputMessage(UINT m) {
  return (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_KEYFIRST && m <= WM_KEYLAST);
}

LRESULT CALLBACK RecordingProc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CONTEXTMENU: {
      // Sent, not queued: DefWindowProc makes it from a right release that
      // reached the window, so it is evidence of that release too.
      POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      Record(msg, wParam, 0, pt);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(w, msg, wParam, lParam);
  }
}

}  // namespace

bool RunRecordingWindow(const std::string& className, platform::Rect bounds, const std::string& logPath, double seconds) {
  recordLog = std::fopen(logPath.c_str(), "ab");  // plain "\n" lines for the harness
  if (!recordLog) return false;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A flat mid grey: whatever is drawn over it shows in a capture.
  wc.hbrBackground = CreateSolidBrush(RGB(128, 128, 128));
  wc.lpszClassName = className.c_str();
  if (!RegisterClassA(&wc)) return false;
  HWND w = CreateWindowExA(WS_EX_TOPMOST, className.c_str(), "Recording window", WS_OVERLAPPEDWINDOW, bounds.left,
                           bounds.top, bounds.Width(), bounds.Height(), nullptr, nullptr, instance, nullptr);
  if (!w) return false;
  ShowWindow(w, SW_SHOWNORMAL);
  UpdateWindow(w);
  SetForegroundWindow(w);
  SetFocus(w);
  // Where the window and its client area really are, for whoever reads the log.
  RECT wr{}, cr{};
  GetWindowRect(w, &wr);
  GetClientRect(w, &cr);
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&cr), 2);
  std::fprintf(recordLog, "window %ld %ld %ld %ld client %ld %ld %ld %ld\n", wr.left, wr.top, wr.right, wr.bottom,
               cr.left, cr.top, cr.right, cr.bottom);
  std::fprintf(recordLog, "ready\n");
  std::fflush(recordLog);

  const ULONGLONG due = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  bool quit = false;
  while (!quit) {
    ULONGLONG now = GetTickCount64();
    if (now >= due) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(due - now), QS_ALLINPUT);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) {
        quit = true;
        break;
      }
      // Logged as the queue hands it over, that is after every hook let it pass.
      if (IsInputMessage(m.message)) Record(m.message, m.wParam, m.lParam, m.pt);
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  if (IsWindow(w)) DestroyWindow(w);
  std::fprintf(recordLog, "end\n");
  std::fclose(recordLog);
  recordLog = nullptr;
  return true;
}

}  // namespace inspect
