#include "kinhook/sim/sim_hook_library.h"

#include <string>

#include "kinhook/sim/sim_environment.h"
#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"

namespace kinhook::sim {
namespace {

void HiResTick(void* window) {
  platform::os().windows().Post(platform::WindowHandle{reinterpret_cast<std::uintptr_t>(window)},
                                {shared::InternalCommand, shared::CmdHiResTick, 0});
}

// The simulated timer device: it could go down to 1 ms. The period shows in
// the trace as it is raised and lowered.
constexpr FrameEnvironment frameEnvironment{
    [] { return 1u; },
    [](uint32_t ms) { platform::os().diagnostics().Note("timer", "period " + std::to_string(ms) + " ms begun"); },
    [](uint32_t ms) { platform::os().diagnostics().Note("timer", "period " + std::to_string(ms) + " ms ended"); },
    [](bool mouse) -> uintptr_t {
      auto& hooks = platform::os().inputHooks();
      return (mouse ? hooks.InstallMouseHook(SimMouseProc) : hooks.InstallKeyboardHook(SimKeyboardProc)).value;
    },
    [](uintptr_t hook) { platform::os().inputHooks().RemoveHook(platform::HookHandle{hook}); },
    [](uint32_t interval, uint32_t resolution, TimerKind kind, uintptr_t context) {
      return platform::os().periodicTimers().Start(interval, resolution,
                                                   kind == TimerKind::Watch ? SimWatchTimer : HiResTick,
                                                   reinterpret_cast<void*>(context));
    },
    [](uint32_t id) { platform::os().periodicTimers().Stop(id); },
    [] { return SimEnvironment().openBlock(); },
    [](BlockView view) { SimEnvironment().closeBlock(view); },
    [] { UndoPendingSwap(SimEnvironment()); },
    [] {
      if (KeptBlock* kept = SimEnvironment().keptBlock()) ReleaseKeptBlock(SimEnvironment(), *kept, KeptBlockReleaseWaitMs);
    },
};

// Once its hooks are gone, Windows unloads the library from the other
// processes it was loaded into, and their views of the block go with it; a
// later hook loads it afresh.
void UnloadFromOtherProcesses() {
  auto* self = dynamic_cast<platform::sim::SimProcess*>(&platform::os());
  if (!self) return;
  platform::sim::SimDesktop& desktop = self->desktop();
  for (int id = 0; platform::sim::SimProcess* p = desktop.Process(id); ++id) {
    KeptBlock* kept = p == self ? nullptr : p->FindLibraryData<KeptBlock>();
    if (!kept) continue;
    platform::ScopedPlatform bind(*p);
    ReleaseKeptBlock(SimEnvironment(), *kept, 0);
    *kept = KeptBlock{};
  }
}

}  // namespace

void SimHookLibrary::InstallHooks() { kinhook::InstallHooks(frameEnvironment, frame_); }

void SimHookLibrary::RemoveHooks() {
  kinhook::RemoveHooks(frameEnvironment, frame_);
  UnloadFromOtherProcesses();
}

std::uint32_t SimHookLibrary::StartHiResTimer(std::uint32_t interval, std::uint32_t resolution, std::uint64_t window) {
  return kinhook::StartHiResTimer(frameEnvironment, frame_, interval, resolution, static_cast<uintptr_t>(window));
}

void SimHookLibrary::StopHiResTimer() { kinhook::StopHiResTimer(frameEnvironment, frame_); }

}  // namespace kinhook::sim
