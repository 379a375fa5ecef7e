// Kinhook.dll: the recognisers bound to the Windows API. Windows loads this
// library into every process that receives input while the hooks are installed,
// so it brings no runtime along: no C or C++ library, no static constructors,
// no heap. The per-process state below is zero-initialised data.
#include <windows.h>
#include <mmsystem.h>

#include "kinhook/d_trig_frame.h"
#include "kinhook/d_trig_logic.h"
#include "kinhook/d_trig_toolbar.h"
#include "kinhook/kinhook_exports.h"

namespace {
using shared::Point32;
using kinhook::BlockView;

HINSTANCE module;
// What this process installed: only the main program's copy has any.
kinhook::FrameState frame;
// This process's view of the block, kept from the first call that finds it.
kinhook::KeptBlock kept;
// The last answer to "is the pointer over the floating toolbar".
kinhook::ToolbarMemo toolbarMemo;

// Window handles are 32 bits wide across processes; they widen by sign extension.
HWND AsWindow(int32_t h) { return reinterpret_cast<HWND>(static_cast<LONG_PTR>(h)); }

bool ClassIs(HWND w, const char* want) {
  char cls[501];
  int n = GetClassNameA(w, cls, sizeof cls);
  if (n <= 0) return false;
  int i = 0;
  for (; i < n && want[i]; ++i) {
    char a = cls[i], b = want[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (a != b) return false;
  }
  return i == n && want[i] == 0;
}

uint32_t TickCount() { return GetTickCount(); }
bool ButtonDown(uint32_t vk) { return (GetAsyncKeyState(static_cast<int>(vk)) & 0x8000) != 0; }
bool KeyDown(uint32_t vk) { return (GetKeyState(static_cast<int>(vk)) & 0x8000) != 0; }
bool ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }
void RestoreButtons(bool swapped) { SwapMouseButton(swapped ? TRUE : FALSE); }
Point32 CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}
void PutCursor(Point32 p) { SetCursorPos(p.x, p.y); }
void Pause(uint32_t ms) { Sleep(ms); }
uint32_t ControlWindowProcess(int32_t h) {
  HWND w = AsWindow(h);
  if (!IsWindow(w) || !ClassIs(w, "TMainForm")) return 0;
  DWORD process = 0;
  GetWindowThreadProcessId(w, &process);
  return process;
}
void Post(int32_t window, uint32_t code, int32_t lParam) {
  PostMessageA(AsWindow(window), shared::InternalCommand, code, static_cast<LPARAM>(lParam));
}
// The top-level window of a window: up through its parents and owners as
// GetParent gives them, in one call.
bool RootIsToolbar(uint32_t window) {
  HWND root = GetAncestor(AsWindow(static_cast<int32_t>(window)), GA_ROOTOWNER);
  return root && ClassIs(root, "TTABBAR");
}
bool OverToolbar(Point32 p) {
  HWND under = WindowFromPoint(POINT{p.x, p.y});
  return kinhook::OverToolbar(toolbarMemo, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(under)), GetTickCount(),
                              RootIsToolbar);
}
void InvertLine(Point32 from, Point32 to) {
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
// A view alone holds the block: the mapping's handle goes at once.
BlockView OpenBlock() {
  HANDLE h = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, shared::SharedDataName);
  if (!h) return {nullptr, 0};
  void* view = MapViewOfFile(h, FILE_MAP_ALL_ACCESS, 0, 0, shared::SharedDataSize);
  CloseHandle(h);
  return {static_cast<shared::MouseHookSharedData*>(view), 0};
}
void CloseBlock(BlockView v) { UnmapViewOfFile(v.data); }
kinhook::KeptBlock* KeptView() { return &kept; }

constexpr kinhook::Environment environment{TickCount,  ButtonDown, KeyDown, ButtonsSwapped, RestoreButtons,
                                           CursorPos,  PutCursor,  Pause,   ControlWindowProcess, Post,
                                           OverToolbar, InvertLine, OpenBlock, CloseBlock, KeptView};

void CALLBACK ButtonWatchTimer(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) { kinhook::WatchTimerStep(environment); }

void CALLBACK HiResTimerCallback(UINT, UINT, DWORD_PTR window, DWORD_PTR, DWORD_PTR) {
  PostMessageA(reinterpret_cast<HWND>(window), shared::InternalCommand, shared::CmdHiResTick, 0);
}

}  // namespace
extern "C" LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);
extern "C" LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
namespace {

uint32_t MinTimerPeriod() {
  TIMECAPS caps{};
  return timeGetDevCaps(&caps, sizeof caps) == TIMERR_NOERROR ? caps.wPeriodMin : 0;
}
uintptr_t InstallHook(bool mouse) {
  HHOOK h = mouse ? SetWindowsHookExA(WH_MOUSE, MouseProc, module, 0)
                  : SetWindowsHookExA(WH_KEYBOARD, KeyboardProc, module, 0);
  return reinterpret_cast<uintptr_t>(h);
}
uint32_t StartTimer(uint32_t interval, uint32_t resolution, kinhook::TimerKind kind, uintptr_t context) {
  return timeSetEvent(interval, resolution, kind == kinhook::TimerKind::Watch ? ButtonWatchTimer : HiResTimerCallback,
                      static_cast<DWORD_PTR>(context), TIME_PERIODIC);
}

constexpr kinhook::FrameEnvironment frameEnvironment{
    MinTimerPeriod,
    [](uint32_t ms) { timeBeginPeriod(ms); },
    [](uint32_t ms) { timeEndPeriod(ms); },
    InstallHook,
    [](uintptr_t h) { UnhookWindowsHookEx(reinterpret_cast<HHOOK>(h)); },
    StartTimer,
    [](uint32_t id) { timeKillEvent(id); },
    OpenBlock,
    CloseBlock,
    [] { kinhook::UndoPendingSwap(environment); },
    [] { kinhook::ReleaseKeptBlock(environment, kept, kinhook::KeptBlockReleaseWaitMs); },
};

// The next hook's handle is ignored by Windows since NT, and the one in the
// block is not to be trusted, so none is passed.
LRESULT Finish(kinhook::Verdict v, int code, WPARAM wParam, LPARAM lParam) {
  if (v == kinhook::Swallow) return 1;
  if (v == kinhook::Deliver) return 0;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    module = instance;
    DisableThreadLibraryCalls(instance);
  } else if (reason == DLL_PROCESS_DETACH && !reserved) {
    // Unloaded from a process that goes on: its view of the block goes too.
    // (A process that ends takes its views with it; its other threads, maybe
    // inside a hook call, are gone already.)
    kinhook::ReleaseKeptBlock(environment, kept, 0);
  }
  return TRUE;
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
  const MOUSEHOOKSTRUCT* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
  Point32 pt = info ? Point32{info->pt.x, info->pt.y} : CursorPos();
  return Finish(kinhook::MouseStep(environment, code, static_cast<uint32_t>(wParam), pt), code, wParam, lParam);
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  kinhook::Verdict v = kinhook::KeyboardStep(environment, code, static_cast<uint32_t>(wParam),
                                             static_cast<uint32_t>(lParam));
  return Finish(v, code, wParam, lParam);
}

void DLL_InstallHooks() { kinhook::InstallHooks(frameEnvironment, frame); }

// Undoes what this process did itself, whether or not the block still exists:
// the handles in the block may have been overwritten by anyone.
void DLL_RemoveHooks() { kinhook::RemoveHooks(frameEnvironment, frame); }

uint32_t DLL_StartHiResTimer(uint32_t interval, uint32_t resolution, uint32_t window) {
  return kinhook::StartHiResTimer(frameEnvironment, frame, interval, resolution, window);
}

void DLL_StopHiResTimer() { kinhook::StopHiResTimer(frameEnvironment, frame); }

}  // extern "C"
