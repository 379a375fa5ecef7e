// The desktop as the end-to-end probe sees it: another program's window that
// records its input, screen pixels, and the hook library's MouseProc timed
// from outside. Test tools only.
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

std::vector<std::uint32_t> CaptureScreen(platform::Rect area) {
  std::vector<std::uint32_t> pixels;
  const int w = area.Width(), h = area.Height();
  if (w <= 0 || h <= 0) return pixels;
  HDC screen = GetDC(nullptr);
  if (!screen) return pixels;
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (mem && bmp && bits) {
    HGDIOBJ old = SelectObject(mem, bmp);
    if (BitBlt(mem, 0, 0, w, h, screen, area.left, area.top, SRCCOPY | CAPTUREBLT)) {
      GdiFlush();
      const auto* p = static_cast<const std::uint32_t*>(bits);
      pixels.assign(p, p + static_cast<std::size_t>(w) * h);
      for (auto& px : pixels) px &= 0x00FFFFFF;
    }
    SelectObject(mem, old);
  }
  if (bmp) DeleteObject(bmp);
  if (mem) DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The baseline: what any hook procedure costs the system's way of calling it.
LRESULT CALLBACK NoopMouseProc(int code, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

MouseProcTiming TimeMouseProc(const std::string& libraryPath, const std::string& blockName, std::uint32_t calls,
                              platform::Point a, platform::Point b) {
  MouseProcTiming t;
  HMODULE lib = LoadLibraryA(libraryPath.c_str());
  if (!lib) return t;
  auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(lib, "MouseProc")));
  if (!proc || calls == 0) {
    FreeLibrary(lib);
    return t;
  }
  t.loaded = true;
  // Through a volatile pointer, as the system calls a hook: not inlined away.
  HOOKPROC volatile noop = NoopMouseProc;
  MOUSEHOOKSTRUCT at[2]{};
  at[0].pt = POINT{a.x, a.y};
  at[1].pt = POINT{b.x, b.y};
  for (auto& s : at) s.hwnd = WindowFromPoint(s.pt);
  LARGE_INTEGER freq, start, end;
  QueryPerformanceFrequency(&freq);
  auto ticks = [&] { return static_cast<double>(end.QuadPart - start.QuadPart); };

  // A warm-up, so that the first mapping of the block is not counted.
  for (int i = 0; i < 100; ++i) {
    proc(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&at[i & 1]));
    noop(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&at[i & 1]));
  }
  // Rounds of 256 calls of each (and of WindowFromPoint alone) in turn, until the calls are done or four
  // seconds have gone, so that a slow machine bounds the harness's time
  // rather than the figures' precision.
  const double budget = static_cast<double>(freq.QuadPart) * 4;
  constexpr std::uint32_t Round = 256;
  double procTicks = 0, noopTicks = 0, lookupTicks = 0;
  std::uint32_t n = 0;
  while (n < calls && procTicks + noopTicks + lookupTicks < budget) {
    QueryPerformanceCounter(&start);
    for (std::uint32_t i = 0; i < Round; ++i) proc(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&at[i & 1]));
    QueryPerformanceCounter(&end);
    procTicks += ticks();
    QueryPerformanceCounter(&start);
    for (std::uint32_t i = 0; i < Round; ++i) noop(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&at[i & 1]));
    QueryPerformanceCounter(&end);
    noopTicks += ticks();
    QueryPerformanceCounter(&start);
    for (std::uint32_t i = 0; i < Round; ++i) WindowFromPoint(at[i & 1].pt);
    QueryPerformanceCounter(&end);
    lookupTicks += ticks();
    n += Round;
  }
  t.calls = n;
  const double nsPerTick = 1e9 / static_cast<double>(freq.QuadPart);
  t.nsPerCall = procTicks * nsPerTick / n;
  t.nsPerNoopCall = noopTicks * nsPerTick / n;
  t.nsPerWindowLookup = lookupTicks * nsPerTick / n;

  std::uint32_t mapped = 0;
  QueryPerformanceCounter(&start);
  for (; mapped < n; ++mapped) {
    HANDLE h = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, blockName.c_str());
    if (!h) continue;
    // The view the hook procedures map: the block's 4060 bytes.
    if (void* v = MapViewOfFile(h, FILE_MAP_ALL_ACCESS, 0, 0, 4060)) UnmapViewOfFile(v);
    CloseHandle(h);
    if ((mapped & 63) == 63) {
      QueryPerformanceCounter(&end);
      if (ticks() > budget / 2) {
        ++mapped;
        break;
      }
    }
  }
  QueryPerformanceCounter(&end);
  t.nsPerMapping = ticks() * nsPerTick / mapped;
  FreeLibrary(lib);
  return t;
}

std::optional<WindowPlace> PlaceOfWindow(const std::string& className) {
  HWND w = FindWindowA(className.c_str(), nullptr);
  if (!w) return std::nullopt;
  RECT r{};
  GetWindowRect(w, &r);
  WindowPlace place;
  place.bounds = {r.left, r.top, r.right, r.bottom};
  place.visible = IsWindowVisible(w) != 0;
  place.topmost = (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  return place;
}

}  // namespace inspect

namespace inspect {

std::optional<std::string> ClipboardText() {
  for (int attempt = 0; attempt < 10 && !OpenClipboard(nullptr); ++attempt) Sleep(50);
  std::optional<std::string> out;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(h))) {
      out = std::string(p);
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return out;
}

}  // namespace inspect
