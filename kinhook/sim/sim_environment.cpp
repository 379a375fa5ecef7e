#include "kinhook/sim/sim_environment.h"

#include <string>

#include "base/strings.h"
#include "kinhook/d_trig_toolbar.h"
#include "platform/platform.h"
#include "platform/sim/sim_process.h"

namespace kinhook::sim {
namespace {
using shared::Point32;

bool SameClass(const std::string& cls, const char* want) { return base::SameText(cls, want); }

platform::WindowHandle AsWindow(int32_t h) { return platform::WindowHandle{static_cast<std::uint32_t>(h)}; }

uint32_t TickCount() { return platform::os().clock().TickCount(); }
bool ButtonDown(uint32_t vk) { return platform::os().inputHooks().ButtonDown(vk); }
bool KeyDown(uint32_t vk) { return platform::os().inputHooks().KeyDown(vk); }
bool ButtonsSwapped() { return platform::os().inputHooks().ButtonsSwapped(); }
void RestoreButtons(bool swapped) { platform::os().inputHooks().SwapButtons(swapped); }
Point32 CursorPos() {
  platform::Point p = platform::os().screen().CursorPos();
  return {p.x, p.y};
}
void SetCursorPos(Point32 p) { platform::os().screen().SetCursorPos({p.x, p.y}); }
void Sleep(uint32_t ms) { platform::os().clock().Sleep(ms); }
uint32_t ControlWindowProcess(int32_t h) {
  auto& w = platform::os().windows();
  if (!w.IsWindow(AsWindow(h)) || !SameClass(w.ClassOf(AsWindow(h)), "TMainForm")) return 0;
  return w.ProcessOf(AsWindow(h));
}
void Post(int32_t window, uint32_t code, int32_t lParam) {
  platform::os().windows().Post(AsWindow(window), {shared::InternalCommand, code, lParam});
}
// The simulated desktop finds the top-level window under a point at once; the
// answer is remembered per process as Kinhook.dll does.
bool OverToolbar(Point32 p) {
  auto& w = platform::os().windows();
  auto* process = dynamic_cast<platform::sim::SimProcess*>(&platform::os());
  ToolbarMemo none{};
  ToolbarMemo& memo = process ? process->LibraryData<ToolbarMemo>() : none;
  return kinhook::OverToolbar(memo, static_cast<uint32_t>(w.TopLevelAt({p.x, p.y}).value), TickCount(), [](uint32_t window) {
    return SameClass(platform::os().windows().ClassOf(platform::WindowHandle{window}), "TTABBAR");
  });
}
void InvertLine(Point32 from, Point32 to) {
  platform::os().inputHooks().InvertDesktopLine({from.x, from.y}, {to.x, to.y});
}
BlockView OpenBlock() {
  auto& shm = platform::os().sharedMemory();
  platform::MappingHandle h = shm.OpenMapping(shared::SharedDataName);
  if (!h) return {nullptr, 0};
  std::uint8_t* view = shm.MapView(h, shared::SharedDataSize);
  if (!view) {
    shm.CloseMapping(h);
    return {nullptr, 0};
  }
  return {reinterpret_cast<shared::MouseHookSharedData*>(view), static_cast<uintptr_t>(h.value)};
}
void CloseBlock(BlockView v) {
  auto& shm = platform::os().sharedMemory();
  shm.UnmapView(reinterpret_cast<std::uint8_t*>(v.data));
  shm.CloseMapping(platform::MappingHandle{v.token});
}

// The library's globals in the simulated process the call runs in.
KeptBlock* KeptView() {
  auto* process = dynamic_cast<platform::sim::SimProcess*>(&platform::os());
  return process ? &process->LibraryData<KeptBlock>() : nullptr;
}

constexpr Environment environment{TickCount,  ButtonDown,  KeyDown, ButtonsSwapped, RestoreButtons,
                                  CursorPos,  SetCursorPos, Sleep,  ControlWindowProcess, Post,
                                  OverToolbar, InvertLine,  OpenBlock, CloseBlock, KeptView};

platform::HookVerdict ToPlatform(Verdict v) {
  return v == Swallow ? platform::HookVerdict::Swallow
                      : v == Deliver ? platform::HookVerdict::Deliver : platform::HookVerdict::PassOn;
}
}  // namespace

const Environment& SimEnvironment() { return environment; }

platform::HookVerdict SimMouseProc(int code, const platform::MouseHookInput& input) {
  return ToPlatform(MouseStep(environment, code, input.message, {input.pt.x, input.pt.y}));
}

platform::HookVerdict SimKeyboardProc(int code, std::uint32_t virtualKey, std::uint32_t keyFlags) {
  return ToPlatform(KeyboardStep(environment, code, virtualKey, keyFlags));
}

void SimWatchTimer(void*) { WatchTimerStep(environment); }

}  // namespace kinhook::sim
