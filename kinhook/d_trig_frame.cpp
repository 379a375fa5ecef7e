// The frame of the hook library: what DLL_InstallHooks, DLL_RemoveHooks and
// the high-resolution timer exports do, and the release of a kept view.
#include "kinhook/d_trig_frame.h"

#include "kinhook/d_trig_internal.h"

namespace kinhook {

void InstallHooks(const FrameEnvironment& env, FrameState& s) {
  uint32_t period = WantedTimerPeriodMs;
  uint32_t least = env.minTimerPeriod();
  if (least > period) period = least;
  env.beginPeriod(period);
  s.timerPeriod = period;
  BlockView view = env.openBlock();
  if (!view.data) return;  // no block: no hooks and no watch timer
  s.mouseHook = env.installHook(true);
  s.keyboardHook = env.installHook(false);
  GLOBTR_STORE(view.data, MouseHook, static_cast<int32_t>(s.mouseHook));
  GLOBTR_STORE(view.data, KeyboardHook, static_cast<int32_t>(s.keyboardHook));
  GLOBTR_STORE(view.data, Reserved4056, 0);
  s.watchTimer = env.startTimer(WatchIntervalMs, WatchResolutionMs, TimerKind::Watch, 0);
  env.closeBlock(view);
}

void RemoveHooks(const FrameEnvironment& env, FrameState& s) {
  if (s.mouseHook) env.undoPendingSwap();
  if (s.mouseHook) env.removeHook(s.mouseHook);
  if (s.keyboardHook) env.removeHook(s.keyboardHook);
  s.mouseHook = s.keyboardHook = 0;
  if (s.watchTimer) env.stopTimer(s.watchTimer);
  s.watchTimer = 0;
  if (s.timerPeriod) env.endPeriod(s.timerPeriod);
  s.timerPeriod = 0;
  if (env.releaseKeptBlock) env.releaseKeptBlock();
}

void ReleaseKeptBlock(const Environment& env, KeptBlock& kept, uint32_t waitMs) {
  shared::MouseHookSharedData* view = __atomic_exchange_n(&kept.data, detail::KeptReleased, __ATOMIC_SEQ_CST);
  if (!detail::IsView(view)) return;
  // A call that read the view before the exchange counted itself first.
  for (uint32_t waited = 0; __atomic_load_n(&kept.users, __ATOMIC_SEQ_CST) != 0; ++waited) {
    if (waited >= waitMs) return;
    env.sleep(1);
  }
  env.closeBlock(BlockView{view, __atomic_load_n(&kept.token, __ATOMIC_SEQ_CST)});
}

uint32_t StartHiResTimer(const FrameEnvironment& env, FrameState& s, uint32_t intervalMs, uint32_t resolutionMs,
                         uintptr_t window) {
  StopHiResTimer(env, s);
  s.hiResTimer = env.startTimer(intervalMs, HiResResolutionFor(intervalMs, resolutionMs), TimerKind::HiRes, window);
  return s.hiResTimer;
}

void StopHiResTimer(const FrameEnvironment& env, FrameState& s) {
  if (s.hiResTimer) env.stopTimer(s.hiResTimer);
  s.hiResTimer = 0;
}

}  // namespace kinhook
