// MouseProc's steps, in the order that decides: capture of everything, quiet
// time, the toolbar rectangle, the one-click swap, pending releases, capture and
// cursor lock, pass-through, then activity, hotspots, shake and the recognisers.
#include "kinhook/d_trig_internal.h"

namespace kinhook {
namespace {
using namespace detail;
using shared::MouseHookSharedData;
using shared::Point32;

bool IsMove(uint32_t m) { return m == wm::MouseMove || m == wm::NcMouseMove; }
bool IsButtonUp(uint32_t m) {
  return m == wm::LButtonUp || m == wm::NcLButtonUp || m == wm::RButtonUp || m == wm::NcRButtonUp ||
         m == wm::MButtonUp || m == wm::NcMButtonUp;
}

// Down, double-click and up messages of one button, client and non-client.
struct ButtonMessages {
  uint32_t down, dbl, up;
  uint32_t ncDown, ncDbl, ncUp;
  bool IsDown(uint32_t m) const { return m == down || m == dbl || m == ncDown || m == ncDbl; }
  bool IsUp(uint32_t m) const { return m == up || m == ncUp; }
};
constexpr ButtonMessages Left{wm::LButtonDown, wm::LButtonDblClk, wm::LButtonUp,
                              wm::NcLButtonDown, wm::NcLButtonDblClk, wm::NcLButtonUp};
constexpr ButtonMessages Right{wm::RButtonDown, wm::RButtonDblClk, wm::RButtonUp,
                               wm::NcRButtonDown, wm::NcRButtonDblClk, wm::NcRButtonUp};
constexpr ButtonMessages Middle{wm::MButtonDown, wm::MButtonDblClk, wm::MButtonUp,
                                wm::NcMButtonDown, wm::NcMButtonDblClk, wm::NcMButtonUp};

// A press of a button clears its pending swallow; its next release is eaten
// while the flag is still set. Returns true when the message is swallowed.
bool SwallowPendingUp(const ButtonMessages& b, uint8_t& flag, uint32_t m) {
  if (b.IsDown(m)) {
    flag = 0;
    return false;
  }
  if (b.IsUp(m) && flag) {
    flag = 0;
    return true;
  }
  return false;
}

// What the main program writes and the mouse hook decides by, read once per call.
struct Flags {
  uint8_t swallowAll, directInput, cursorLocked, toolActive, dialogOpen, primaryUp;
  uint8_t clicks, hotspots, shakes, swipes;
  uint32_t quietUntil;
  shared::Rect32 toolbar;
  Point32 lockPoint;
};

Flags ReadFlags(const MouseHookSharedData* d) {
  Flags f;
  f.swallowAll = GLOBTR_LOAD(d, SwallowAllMouse);
  f.directInput = GLOBTR_LOAD(d, DirectInputActive);
  // The lock's point is written before the lock: read after it, it is the lock's.
  f.cursorLocked = GLOBTR_LOAD(d, CursorLocked);
  f.lockPoint = GLOBTR_LOAD(d, LockPoint);
  f.toolActive = GLOBTR_LOAD(d, ToolActive);
  f.dialogOpen = GLOBTR_LOAD(d, DialogOpen);
  f.primaryUp = GLOBTR_LOAD(d, PrimaryUp);
  f.clicks = GLOBTR_LOAD(d, MouseClicksEnabled);
  f.hotspots = GLOBTR_LOAD(d, HotspotsEnabled);
  f.shakes = GLOBTR_LOAD(d, ShakeGesturesEnabled);
  f.swipes = GLOBTR_LOAD(d, RGesturesEnabled);
  f.quietUntil = GLOBTR_LOAD(d, QuietUntil);
  f.toolbar = GLOBTR_LOAD(d, ToolbarRect);
  return f;
}

bool OutsideToolbarRect(const shared::Rect32& r, Point32 p) {
  if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) return false;
  return p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom;
}

Verdict Captured(const Environment& env, MainProgram& main, const Flags& f, uint32_t m, Point32 p) {
  if (m == wm::MouseWheel) return PassOn;
  if (IsMove(m)) {
    if (f.cursorLocked) {
      Point32 lock = f.lockPoint;
      int32_t dx = Saturate32(static_cast<int64_t>(lock.x) - p.x);
      int32_t dy = Saturate32(static_cast<int64_t>(lock.y) - p.y);
      if (dx != 0 || dy != 0) {
        if (dx != 0) main.Report(shared::CmdLockedMoveX, dx);
        if (dy != 0) main.Report(shared::CmdLockedMoveY, dy);
        env.setCursorPos(lock);
      }
    }
    return Swallow;
  }
  if (IsButtonUp(m)) main.Report(shared::CmdEndActiveTool, 0);
  return Swallow;
}

// The release of the recogniser's own button was marked for swallowing at the
// press already (and may be gone by now); the other buttons' are marked here.
void ReportRecognised(const Environment& env, MouseHookSharedData& d, MainProgram& main, int32_t event,
                      bool rightButton) {
  d.SwallowLeftUp = 1;
  if (rightButton) d.SwallowMiddleUp = 1;
  d.QuietUntil = env.tickCount() + 250;
  main.Report(shared::CmdMouseEvent, event);
}

bool CountsAsActivity(uint32_t m) {
  return (m >= wm::NcLButtonDown && m <= wm::NcMButtonDblClk) || (m >= wm::LButtonDown && m <= wm::MouseWheel);
}

// A press a recogniser holds back: its release is to be swallowed from now on,
// because it may reach another program's window (whose hook runs meanwhile)
// before the recogniser has decided. Undecided, the press and its release pass.
int32_t Recognise(const Environment& env, MouseHookSharedData& d, const Flags& f, Point32 p, bool right) {
  auto markOwnRelease = [&](uint8_t on) {
    if (right)
      GLOBTR_STORE(&d, SwallowRightUp, on);
    else
      GLOBTR_STORE(&d, SwallowMiddleUp, on);
  };
  markOwnRelease(1);
  int32_t event = right ? RecogniseRight(env, d, p, f.clicks != 0, f.swipes != 0) : RecogniseMiddle(env, d, p);
  if (event <= 0) markOwnRelease(0);
  return event;
}

Verdict Steps(const Environment& env, MouseHookSharedData& d, const Flags& f, MainProgram& main, int32_t code,
              uint32_t m, Point32 p) {
  (void)code;
  uint32_t now = env.tickCount();
  // 0 is the main program's "none": near the wrap of the clock it would
  // otherwise look like a time just ahead.
  int32_t quietAhead = TickDiff(f.quietUntil, now);
  if (f.quietUntil != 0 && quietAhead > 0 && quietAhead <= QuietHorizonMs && main.Alive()) return Swallow;

  if (OutsideToolbarRect(f.toolbar, p)) main.Report(shared::CmdLeftToolbar, 0);

  if (d.SwapPending && (Left.IsUp(m) || Right.IsUp(m))) {
    env.restoreButtons(d.SwapPending == shared::SwapBackToSwapped);
    d.SwapPending = 0;
  }

  if (SwallowPendingUp(Left, d.SwallowLeftUp, m)) return Swallow;
  if (SwallowPendingUp(Right, d.SwallowRightUp, m)) return Swallow;
  if (SwallowPendingUp(Middle, d.SwallowMiddleUp, m)) return Swallow;

  if ((f.directInput || f.cursorLocked) && main.Alive()) return Captured(env, main, f, m, p);
  if (f.toolActive || f.dialogOpen) return PassOn;
  if (env.overToolbar(p)) return Deliver;
  if (f.primaryUp == 0) return PassOn;

  Point32 last = d.LastMousePos;
  if ((IsMove(m) && (p.x != last.x || p.y != last.y)) || CountsAsActivity(m)) d.LastMouseActivity = now;

  if (f.hotspots) TrackHotspot(d, p);
  if (f.shakes && IsMove(m) && AnyBound(d, shared::EvShakeHorizontal, shared::EvShakeVertical)) TrackShake(env, d, main, p);

  bool right = m == wm::RButtonDown || m == wm::NcRButtonDown;
  bool middle = (m == wm::MButtonDown || m == wm::NcMButtonDown) && f.clicks;
  // Nothing is held back for a main program that is not there to be told.
  if ((f.clicks || f.swipes) && (right || middle) && main.Alive()) {
    int32_t event = Recognise(env, d, f, p, right);
    if (event > 0) {
      ReportRecognised(env, d, main, event, right);
      return Swallow;
    }
  }
  return PassOn;
}

}  // namespace

void UndoPendingSwap(const Environment& env) {
  CallView view(env);
  MouseHookSharedData* d = view.data();
  if (!d || !d->SwapPending) return;
  env.restoreButtons(d->SwapPending == shared::SwapBackToSwapped);
  d->SwapPending = 0;
}

Verdict MouseStep(const Environment& env, int32_t code, uint32_t message, Point32 pt) {
  CallView view(env);
  MouseHookSharedData* d = view.data();
  if (!d) return PassOn;
  const Flags f = ReadFlags(d);
  MainProgram main(env, *d);
  if (f.swallowAll && main.Alive()) return Swallow;
  if (code < 0 || code == HcNoRemove) return PassOn;
  Verdict v = Steps(env, *d, f, main, code, message, pt);
  d->LastMousePos = pt;
  return v;
}

bool AnyBound(const MouseHookSharedData& d, int32_t first, int32_t last) {
  if (first < 0) first = 0;
  if (last > shared::EventBoundCount - 1) last = shared::EventBoundCount - 1;
  for (int32_t c = first; c <= last; ++c)
    if (d.EventBound[c] == 1) return true;
  return false;
}

}  // namespace kinhook
