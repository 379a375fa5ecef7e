// Helpers the recogniser files share: the per-call view of the block, wrap-safe
// ticks, button roles and the one way a report leaves the hooks.
#pragma once
#include "base/ticks.h"
#include "kinhook/d_trig_logic.h"

namespace kinhook::detail {

// Marks of KeptBlock::data besides a view: a call is mapping the view to keep,
// or the process has let go of its view for good.
inline shared::MouseHookSharedData* const KeptOpening = reinterpret_cast<shared::MouseHookSharedData*>(1);
inline shared::MouseHookSharedData* const KeptReleased = reinterpret_cast<shared::MouseHookSharedData*>(2);
inline bool IsView(const shared::MouseHookSharedData* d) { return d != nullptr && d != KeptOpening && d != KeptReleased; }

// The block for one call: the process's kept view when there is one (mapped
// by the first call that finds the block), else a view of the call's own that
// it lets go at its end. A call that meets another one mapping the view to
// keep does not wait for it: it maps its own.
class CallView {
 public:
  explicit CallView(const Environment& env) : env_(env), kept_(env.keptBlock ? env.keptBlock() : nullptr) {
    if (kept_) {
      __atomic_add_fetch(&kept_->users, 1, __ATOMIC_SEQ_CST);
      data_ = __atomic_load_n(&kept_->data, __ATOMIC_SEQ_CST);
      if (IsView(data_)) return;
      if (data_ == nullptr && Keep()) return;
    }
    own_ = env.openBlock();
    data_ = own_.data;
  }
  ~CallView() {
    if (own_.data) env_.closeBlock(own_);
    if (kept_) __atomic_sub_fetch(&kept_->users, 1, __ATOMIC_SEQ_CST);
  }
  CallView(const CallView&) = delete;
  CallView& operator=(const CallView&) = delete;
  shared::MouseHookSharedData* data() const { return data_; }

 private:
  // Maps the view to keep; false when this call is to map its own instead.
  bool Keep() {
    shared::MouseHookSharedData* expected = nullptr;
    if (!__atomic_compare_exchange_n(&kept_->data, &expected, KeptOpening, false, __ATOMIC_SEQ_CST,
                                     __ATOMIC_SEQ_CST))
      return false;
    BlockView v = env_.openBlock();
    if (!v.data) {
      // No block yet: the next call looks again.
      expected = KeptOpening;
      __atomic_compare_exchange_n(&kept_->data, &expected, nullptr, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
      data_ = nullptr;
      return true;
    }
    __atomic_store_n(&kept_->token, v.token, __ATOMIC_SEQ_CST);
    expected = KeptOpening;
    if (__atomic_compare_exchange_n(&kept_->data, &expected, v.data, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
      data_ = v.data;
      return true;
    }
    // Released meanwhile: the view is this call's alone.
    own_ = v;
    data_ = v.data;
    return true;
  }

  const Environment& env_;
  KeptBlock* kept_;
  BlockView own_{nullptr, 0};
  shared::MouseHookSharedData* data_ = nullptr;
};

using base::TickDiff;

constexpr int64_t Clamp(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
constexpr int32_t Saturate32(int64_t v) { return static_cast<int32_t>(Clamp(v, INT32_MIN, INT32_MAX)); }

// GetAsyncKeyState reads the physical buttons: with swapped buttons the
// primary (logical left) button is the physical right one.
inline uint32_t PrimaryVk(const Environment& env) { return env.buttonsSwapped() ? shared::VkRButton : shared::VkLButton; }
inline uint32_t SecondaryVk(const Environment& env) { return env.buttonsSwapped() ? shared::VkLButton : shared::VkRButton; }

// Anyone can write the block. The main program is there only while the block's
// control window is a live "TMainForm" of the process the block names: only then
// is anything reported, any capture flag honoured or any input swallowed for it.
// Asked at most once per hook call, and only when the answer matters; reports
// go to the window that was checked.
class MainProgram {
 public:
  MainProgram(const Environment& env, const shared::MouseHookSharedData& d) : env_(env), d_(d) {}
  bool Alive() {
    if (known_ == 0) {
      uint32_t process = GLOBTR_LOAD(&d_, MainProcessId);
      window_ = GLOBTR_LOAD(&d_, ControlWindow);
      known_ = process != 0 && window_ != 0 && env_.controlWindowProcess(window_) == process ? 1 : 2;
    }
    return known_ == 1;
  }
  void Report(uint32_t command, int32_t lParam) {
    if (Alive()) env_.post(window_, command, lParam);
  }

 private:
  const Environment& env_;
  const shared::MouseHookSharedData& d_;
  int known_ = 0;
  int32_t window_ = 0;
};

inline bool Bound(const shared::MouseHookSharedData& d, int32_t code) { return AnyBound(d, code, code); }

// Counts presses and releases of one button as changes of its polled state.
// The recogniser's own button starts as pressed once: the press that called the
// hook counts as the first even if the button is already up at the first poll.
struct PressCounter {
  static PressCounter Pressed(uint32_t vk) { return PressCounter{vk, true, 1, 0}; }
  uint32_t vk = 0;
  bool down = false;
  int presses = 0, releases = 0;
  void Poll(const Environment& env) {
    bool now = env.buttonDown(vk);
    if (now && !down) ++presses;
    if (!now && down) ++releases;
    down = now;
  }
};

inline bool MovedFrom(shared::Point32 press, shared::Point32 c) {
  return Abs(static_cast<int64_t>(c.x) - press.x) > 10 || Abs(static_cast<int64_t>(c.y) - press.y) > 10;
}

// Recogniser results besides an event code.
inline constexpr int32_t Undecided = -1;
inline constexpr int32_t NotHandled = 0;

// The switches are the call's own reading of MouseClicksEnabled and RGesturesEnabled.
int32_t RecogniseRight(const Environment& env, shared::MouseHookSharedData& d, shared::Point32 press, bool clicks,
                       bool swipes);
int32_t RecogniseMiddle(const Environment& env, shared::MouseHookSharedData& d, shared::Point32 press);
void TrackHotspot(shared::MouseHookSharedData& d, shared::Point32 p);
void TrackShake(const Environment& env, shared::MouseHookSharedData& d, MainProgram& main, shared::Point32 p);

}  // namespace kinhook::detail
