// The library's frame, written once for both builds: installing and removing
// the hooks and the watch timer with the raised timer period, the
// high-resolution timer, and letting go of a process's kept view of the block.
// What this process installed is kept in FrameState (plain data, zero at
// start); the system is reached through FrameEnvironment: the Windows API in
// Kinhook.dll, the simulated desktop in the native build.
#pragma once
#include <stdint.h>

#include "kinhook/d_trig_logic.h"

namespace kinhook {

enum class TimerKind { Watch, HiRes };

struct FrameEnvironment {
  uint32_t (*minTimerPeriod)();  // the timer device's smallest period in ms; 0 when it cannot say
  void (*beginPeriod)(uint32_t ms);
  void (*endPeriod)(uint32_t ms);
  uintptr_t (*installHook)(bool mouse);  // 0 when it failed
  void (*removeHook)(uintptr_t hook);
  // A periodic timer: the watch timer, or the high-resolution one posting to
  // the window in `context`. 0 when it failed.
  uint32_t (*startTimer)(uint32_t intervalMs, uint32_t resolutionMs, TimerKind kind, uintptr_t context);
  void (*stopTimer)(uint32_t id);
  BlockView (*openBlock)();
  void (*closeBlock)(BlockView view);
  // Undoes a one-click button swap still armed (UndoPendingSwap).
  void (*undoPendingSwap)();
  // Lets go of this process's kept view of the block (ReleaseKeptBlock).
  void (*releaseKeptBlock)();
};

struct FrameState {
  uintptr_t mouseHook, keyboardHook;
  uint32_t watchTimer, hiResTimer;
  uint32_t timerPeriod;  // raised while the hooks are installed; 0 when not
};

inline constexpr uint32_t WantedTimerPeriodMs = 5;
inline constexpr uint32_t WatchIntervalMs = 100, WatchResolutionMs = 30;

// Raises the timer period; with the block, installs both hooks, writes their
// handles into it and starts the watch timer. Without it, nothing more.
void InstallHooks(const FrameEnvironment& env, FrameState& s);
// Takes away what this process installed itself, whatever the block says and
// whether it still exists, and lowers the timer period again. A swap armed
// for the next click would outlive the hooks: it is undone first. Last, the
// process's kept view of the block goes.
void RemoveHooks(const FrameEnvironment& env, FrameState& s);
// Lets go of a process's kept view once no call uses it any more (waiting at
// most waitMs in steps of 1 ms; a view still in use after that stays mapped
// rather than be pulled from under a call). Later calls map the block for
// themselves only: nothing is kept again in this process. The main program's
// process does this when it removes the hooks, so that the block goes with
// the main program's own view.
void ReleaseKeptBlock(const Environment& env, KeptBlock& kept, uint32_t waitMs);
inline constexpr uint32_t KeptBlockReleaseWaitMs = 1000;

// Replaces a running high-resolution timer; returns the new one's id.
uint32_t StartHiResTimer(const FrameEnvironment& env, FrameState& s, uint32_t intervalMs, uint32_t resolutionMs,
                         uintptr_t window);
void StopHiResTimer(const FrameEnvironment& env, FrameState& s);

}  // namespace kinhook
