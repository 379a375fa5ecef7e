// The shared platform checks' stage on Windows: another handle on a file,
// this program started again as "another program" with a window in front, a
// click on the desktop. Under Wine it also says where Wine is known not to
// behave as Windows (docs/decisions/0002).
#include <windows.h>

#include <string>

#include "e2e/vplatform/check.h"
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

namespace vplatform {
namespace {

constexpr const char* ForeignClass = "TVelmoraCheckForeign";

bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

LRESULT CALLBACK ForeignProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(w, m, wp, lp);
}

}  // namespace

int RunForeignWindow() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ForeignProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = ForeignClass;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, ForeignClass, "Foreign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400, 200, 150,
                           nullptr, nullptr, wc.hInstance, nullptr);
  if (!w) return 1;
  SetForegroundWindow(w);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}

class Win32Stage final : public platform::checks::Stage {
 public:
  explicit Win32Stage(std::string scratch) : scratch_(std::move(scratch)), wine_(UnderWine()) {
    if (scratch_.back() != '\\') scratch_ += '\\';
  }
  ~Win32Stage() override {
    LetGo();
    CloseForeignWindow();
  }
  std::string ScratchFolder() override { return scratch_; }
  bool HoldOpen(const std::string& path) override {
    LetGo();
    held_ = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    return held_ != INVALID_HANDLE_VALUE;
  }
  void LetGo() override {
    if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
    held_ = INVALID_HANDLE_VALUE;
  }
  platform::Point EmptySpot() override { return {300, 200}; }
  void ClickDesktop() override {
    SetCursorPos(300, 200);
    INPUT in[2]{};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
    Settle();
  }
  platform::WindowHandle ForeignWindowInFront() override {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string line = std::string("\"") + self + "\" --foreign-window";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    if (!CreateProcessA(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &child_)) return {};
    CloseHandle(child_.hThread);
    WaitForInputIdle(child_.hProcess, 10000);
    HWND w = nullptr;
    for (int i = 0; i < 100 && !w; ++i, Sleep(50)) w = FindWindowA(ForeignClass, nullptr);
    for (int i = 0; i < 40 && w && GetForegroundWindow() != w; ++i) Sleep(50);
    return platform::win32::FromHwnd(w);
  }
  void CloseForeignWindow() override {
    if (!child_.hProcess) return;
    if (HWND w = FindWindowA(ForeignClass, nullptr)) PostMessageA(w, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(child_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(child_.hProcess, 1);
    CloseHandle(child_.hProcess);
    child_ = {};
  }
  bool LacksShellDesktop() override { return wine_; }
  bool LacksForegroundLock() override { return wine_; }
  bool LacksPathLimit() override { return wine_; }

 private:
  // Lets the input reach its windows before the checks look.
  static void Settle() {
    for (int i = 0; i < 10; ++i) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          PostQuitMessage(static_cast<int>(msg.wParam));
          return;
        }
        DispatchMessageA(&msg);
      }
      Sleep(20);
    }
  }
  std::string scratch_;
  bool wine_;
  HANDLE held_ = INVALID_HANDLE_VALUE;
  PROCESS_INFORMATION child_{};
};

void RunSharedChecks(const std::string& scratch, platform::checks::Verdicts& verdicts) {
  Win32Stage stage(scratch);
  platform::checks::CheckShellDesktop(stage, verdicts);
  platform::checks::CheckForegroundLock(stage, verdicts);
  platform::checks::CheckFileNames(stage, verdicts);
  platform::checks::CheckSharedMemoryNames(verdicts);
}

}  // namespace vplatform
