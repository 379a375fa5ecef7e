// Fuzz target: the hook library's recognisers against hostile input. The
// shared block holds anything any program may have written, and changes
// between calls; mouse and key messages come in any order with any positions,
// codes and flags; the buttons, keys and cursor change while the recognisers
// poll; the clock may stand still or wrap. Whatever happens: no crash, every
// call ends in bounded time with a verdict a hook may give, opens and closes
// the block once, leaves no part of a swipe arrow on the screen, and reports
// only hook commands, only to the control window, each with an event code the
// hooks produce (a click or keystroke only when bound).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kinhook/d_trig_logic.h"
#include "shared/A_globtr.h"
#include "test_support/fuzz_input.h"

namespace {

using shared::Point32;

// A call whose virtual time runs past this has hung (the recognisers give a
// swipe 30 s and a click half a second).
constexpr std::uint32_t MaxCallMs = 35000;
// With the clock standing still only the count of its sleeps can end a call.
constexpr std::uint32_t MaxCallSleeps = 10000;
constexpr std::uint32_t MaxCallQueries = 100000;
// The work of one input is bounded so the fuzzer stays fast.
constexpr std::uint32_t MaxInputQueries = 200000;
constexpr int MaxOps = 256;
constexpr std::int32_t ControlHandle = 0x1234;
constexpr std::uint32_t ProgramProcess = 0x4242;  // the main program that owns the control window

// Positions move as the hardware's do: any value, wrapping at the ends.
std::int32_t Moved(std::int32_t v, std::int32_t by) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(by));
}

void Fail(const char* what, long value = 0) {
  std::fprintf(stderr, "hook_block_fuzzer: %s (%ld)\n", what, value);
  std::abort();
}

using Input = test_support::FuzzInput;

// A change of the physical buttons, keys and cursor due at a tick.
struct Scheduled {
  std::uint32_t due;
  std::uint8_t buttons, keys;
  std::int16_t dx, dy;
  bool used;
};

struct Desk {
  shared::MouseHookSharedData block;
  bool blockPresent, controlAlive, swapped;
  std::uint32_t clock, sleepStep;
  std::uint8_t buttons;  // bit 0 left, 1 right, 2 middle (physical)
  std::uint8_t keys;     // bit 0 shift, 1 ctrl, 2 alt, 3 left Windows key
  Point32 cursor;
  shared::Rect32 toolbar;  // the floating toolbar's window, when it has a size
  Scheduled scheduled[16];
  int scheduledCount;
  // This call's accounting.
  bool inCall;
  int opens, closes;
  std::uint32_t queries, sleeps, callStart, inputQueries;
  Point32 lines[8][2];  // inverted lines on the screen
  int lineCount;
};
Desk desk;

bool Bound(std::int32_t code) { return code >= 0 && code < shared::EventBoundCount && desk.block.EventBound[code] == 1; }
bool AnyBound(std::int32_t first, std::int32_t last) {
  for (std::int32_t c = first; c <= last; ++c)
    if (Bound(c)) return true;
  return false;
}

void ApplyDue() {
  for (int i = 0; i < desk.scheduledCount; ++i) {
    Scheduled& s = desk.scheduled[i];
    if (s.used || static_cast<std::int32_t>(desk.clock - s.due) < 0) continue;
    s.used = true;
    desk.buttons = s.buttons;
    desk.keys = s.keys;
    desk.cursor = {Moved(desk.cursor.x, s.dx), Moved(desk.cursor.y, s.dy)};
  }
}

// Every question a call asks of its environment.
void Poll() {
  if (!desk.inCall) Fail("the environment used outside a hook call");
  if (++desk.queries > MaxCallQueries) Fail("a hook call asks without end", desk.queries);
  if (desk.clock - desk.callStart > MaxCallMs) Fail("a hook call outlasts its time", desk.clock - desk.callStart);
  ++desk.inputQueries;
}

bool ButtonDown(std::uint32_t vk) {
  Poll();
  switch (vk) {
    case shared::VkLButton: return desk.buttons & 1;
    case shared::VkRButton: return desk.buttons & 2;
    case shared::VkMButton: return desk.buttons & 4;
    default: return false;
  }
}

bool KeyDown(std::uint32_t vk) {
  switch (vk) {
    case shared::VkShift: return desk.keys & 1;
    case shared::VkControl: return desk.keys & 2;
    case shared::VkMenu: return desk.keys & 4;
    case shared::VkLWin: return desk.keys & 8;
    default: return false;
  }
}

void Sleep(std::uint32_t ms) {
  Poll();
  if (++desk.sleeps > MaxCallSleeps) Fail("a hook call polls without end", desk.sleeps);
  if (ms > 1000) Fail("a hook call sleeps long", ms);
  desk.clock += desk.sleepStep;
  ApplyDue();
}

bool PostedCodeValid(std::uint32_t command, std::int32_t lParam) {
  using namespace shared;
  switch (command) {
    case CmdHotspotOrShake:
      if (lParam == EvShakeHorizontal || lParam == EvShakeVertical) return AnyBound(EvShakeHorizontal, EvShakeVertical);
      return lParam >= EvHotspotTopLeft && lParam <= EvHotspotLeft && Bound(lParam);
    case CmdMouseEvent:
      if (lParam >= EvSwipeUp && lParam <= EvSwipeUpLeft) return AnyBound(EvSwipeUp, EvSwipeRangeLast);
      return (lParam == EvHoldRight || lParam == EvDoubleClickRight || lParam == EvClickRightClickLeft ||
              lParam == EvClickMiddle || lParam == EvHoldMiddle || lParam == EvDoubleClickMiddle ||
              lParam == EvClickMiddleClickLeft) &&
             Bound(lParam);
    case CmdKeystroke: return lParam >= EvKeystrokeFirst && lParam <= EvKeystrokeLast && Bound(lParam);
    case CmdEscape:
    case CmdEndActiveTool:
    case CmdLeftToolbar: return lParam == 0;
    case CmdLockedMoveX:
    case CmdLockedMoveY: return lParam != 0;
    default: return false;
  }
}

// VELMORA_FUZZ_TRACE=1 prints what the hooks report, to see what a seed does.
const bool Tracing = std::getenv("VELMORA_FUZZ_TRACE") != nullptr;

void Post(std::int32_t window, std::uint32_t command, std::int32_t lParam) {
  if (Tracing) std::fprintf(stderr, "report %u %d at %u\n", command, lParam, desk.clock);
  if (!desk.inCall) Fail("a report outside a hook call");
  if (window != ControlHandle || !desk.controlAlive) Fail("a report to a window that is not the control window", window);
  if (!PostedCodeValid(command, lParam)) {
    std::fprintf(stderr, "command %u lParam %d\n", command, lParam);
    Fail("a report outside the hook's commands and event codes", command);
  }
}

// The arrow's NOT-XOR pen: a line drawn twice is gone.
void InvertLine(Point32 from, Point32 to) {
  for (int i = 0; i < desk.lineCount; ++i) {
    Point32* l = desk.lines[i];
    if (l[0].x == from.x && l[0].y == from.y && l[1].x == to.x && l[1].y == to.y) {
      desk.lines[i][0] = desk.lines[desk.lineCount - 1][0];
      desk.lines[i][1] = desk.lines[desk.lineCount - 1][1];
      --desk.lineCount;
      return;
    }
  }
  if (desk.lineCount == 8) Fail("more than eight arrow lines on the screen");
  desk.lines[desk.lineCount][0] = from;
  desk.lines[desk.lineCount][1] = to;
  ++desk.lineCount;
}

constexpr kinhook::Environment Env{
    .tickCount = [] { return desk.clock; },
    .buttonDown = ButtonDown,
    .keyDown = KeyDown,
    .buttonsSwapped = [] { return desk.swapped; },
    .restoreButtons = [](bool swapped) { desk.swapped = swapped; },
    .cursorPos = [] {
      Poll();
      return desk.cursor;
    },
    .setCursorPos = [](Point32 p) { desk.cursor = p; },
    .sleep = Sleep,
    .controlWindowProcess = [](std::int32_t h) -> std::uint32_t {
      return h == ControlHandle && desk.controlAlive ? ProgramProcess : 0;
    },
    .post = Post,
    .overToolbar =
        [](Point32 p) {
          const shared::Rect32& r = desk.toolbar;
          return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
        },
    .invertLine = InvertLine,
    .openBlock =
        [] {
          ++desk.opens;
          return desk.blockPresent ? kinhook::BlockView{&desk.block, 1} : kinhook::BlockView{nullptr, 0};
        },
    .closeBlock =
        [](kinhook::BlockView v) {
          if (!v.data || v.token != 1) Fail("a close of a view that was not opened");
          ++desk.closes;
        },
    // No kept view: every call maps the block for itself, so the one open and
    // close per call stays checked.
    .keptBlock = nullptr,
};

void BeginCall() {
  desk.inCall = true;
  desk.opens = desk.closes = 0;
  desk.queries = desk.sleeps = 0;
  desk.callStart = desk.clock;
}

void EndCall() {
  desk.inCall = false;
  if (desk.opens != 1) Fail("a hook call opened the block other than once", desk.opens);
  if (desk.closes != (desk.blockPresent ? 1 : 0)) Fail("a hook call left the block open", desk.closes);
  if (desk.lineCount != 0) Fail("a swipe arrow left on the screen", desk.lineCount);
}

// What the main program writes at start and on every refresh (with a 1024 x 768
// screen), for inputs that start from a plausible block.
void ProgramBlock(shared::MouseHookSharedData& d) {
  d.ControlWindow = ControlHandle;
  d.MainProcessId = ProgramProcess;
  d.LastSwallowedKey = shared::NoSwallowedKey;
  d.MouseClicksEnabled = d.HotspotsEnabled = d.ShakeGesturesEnabled = d.RGesturesEnabled = d.KeystrokesEnabled = 1;
  d.PrimaryUp = d.SecondaryUp = d.MiddleUp = 1;
  d.SwipeFollowMode = 1;
  d.GestureTrail = 1;
  d.SwipeMinDistance = 179;
  d.ShakeMinStroke = 100;
  d.ShakeWindow = 750;
  d.HotspotHoldTime = 1000;
  d.HotspotCornerSize = 5;
  d.VirtualScreenRect = {0, 0, 1024, 768};
  d.SideInsetX = 256;
  d.SideInsetY = 192;
}

// The codes the hooks look at, for the bind operation.
constexpr std::int32_t MouseCodes[] = {3001, 3002, 3003, 3010, 3011, 3012, 3013, 3020, 3021, 3022, 3023, 3024,
                                       3025, 3026, 3027, 3035, 3080, 3081, 3090, 3091, 3092, 3093, 3094, 3095,
                                       3096, 3097, 0,    3867};

// Fields the recognisers read, for writes of telling values.
struct Field {
  std::uint16_t offset, size;
};
constexpr Field Fields[] = {{0, 4},    {12, 4},   {16, 1},   {17, 1},   {18, 4},   {22, 4},   {26, 4},
                            {30, 4},   {40, 4},   {44, 4},   {48, 1},   {49, 1},   {50, 1},   {51, 1},
                            {3920, 1}, {3921, 1}, {3924, 1}, {3925, 4}, {3929, 4}, {3936, 4}, {3940, 4},
                            {3960, 4}, {3964, 4}, {3968, 4}, {3972, 4}, {3976, 4}, {3980, 4}, {3984, 4},
                            {3988, 4}, {3992, 1}, {3993, 1}, {3994, 1}, {3995, 1}, {3996, 1}, {3997, 4},
                            {4001, 4}, {4005, 4}, {4009, 4}, {4016, 4}, {4020, 4}, {4024, 4}, {4028, 1},
                            {4029, 1}, {4030, 1}, {4031, 1}, {4036, 4}, {4048, 4}, {4053, 1}};

std::uint32_t TellingValue(Input& in) {
  switch (in.U8() % 12) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 0xFFFFFFFFu;
    case 3: return 0x7FFFFFFFu;
    case 4: return 0x80000000u;
    case 5: return desk.clock;
    case 6: return desk.clock + in.U16();
    case 7: return desk.clock - in.U16();
    case 8: return static_cast<std::uint32_t>(desk.cursor.x);
    case 9: return static_cast<std::uint32_t>(desk.cursor.y);
    case 10: return in.U8();
    default: return in.U32();
  }
}

std::uint32_t MouseMessage(std::uint8_t pick, Input& in) {
  static constexpr std::uint32_t Messages[] = {0x200, 0x200, 0x200, 0xA0,  0x201, 0x202, 0x203, 0x204, 0x205,
                                               0x206, 0x207, 0x208, 0x209, 0x20A, 0xA1,  0xA2,  0xA3,  0xA4,
                                               0xA5,  0xA6,  0xA7,  0xA8,  0xA9};
  constexpr std::size_t N = sizeof Messages / sizeof Messages[0];
  if (pick % 32 < N) return Messages[pick % 32];
  return in.U16();
}

void MouseOp(Input& in) {
  std::uint8_t pick = in.U8(), flags = in.U8();
  std::uint32_t message = MouseMessage(pick, in);
  Point32 pt = desk.cursor;
  if (flags & 1) {
    pt = {static_cast<std::int32_t>(in.U32()), static_cast<std::int32_t>(in.U32())};
  } else {
    pt.x = Moved(pt.x, static_cast<std::int8_t>(in.U8()) * ((flags & 6) + 1));
    pt.y = Moved(pt.y, static_cast<std::int8_t>(in.U8()) * ((flags & 6) + 1));
  }
  std::int32_t code = flags & 8 ? static_cast<std::int8_t>(in.U8()) : 0;
  // A button message normally comes with the button in that state.
  if (!(flags & 16)) {
    static constexpr std::uint32_t Downs[3][2] = {{0x201, 0xA1}, {0x204, 0xA4}, {0x207, 0xA7}};
    static constexpr std::uint32_t Ups[3][2] = {{0x202, 0xA2}, {0x205, 0xA5}, {0x208, 0xA8}};
    for (int b = 0; b < 3; ++b) {
      if (message == Downs[b][0] || message == Downs[b][1]) desk.buttons |= 1 << b;
      if (message == Ups[b][0] || message == Ups[b][1]) desk.buttons &= ~(1 << b);
    }
  }
  desk.cursor = pt;
  BeginCall();
  kinhook::Verdict v = kinhook::MouseStep(Env, code, message, pt);
  EndCall();
  if (v != kinhook::PassOn && v != kinhook::Swallow && v != kinhook::Deliver) Fail("an unknown verdict", v);
  if (!desk.blockPresent && v != kinhook::PassOn) Fail("a verdict other than pass on without the block", v);
  if (v == kinhook::Deliver && !Env.overToolbar(pt)) Fail("delivered away from the toolbar");
}

void KeyOp(Input& in) {
  std::uint32_t vk = in.U8(), flags = in.U8();
  std::uint32_t keyFlags;
  switch (flags & 3) {
    case 0: keyFlags = 1; break;                       // a fresh press
    case 1: keyFlags = 1u << 30 | 1; break;            // an auto-repeat
    case 2: keyFlags = 3u << 30 | 1; break;            // the release
    default: keyFlags = in.U32(); break;
  }
  std::int32_t code = flags & 4 ? static_cast<std::int8_t>(in.U8()) : 0;
  BeginCall();
  kinhook::Verdict v = kinhook::KeyboardStep(Env, code, vk, keyFlags);
  EndCall();
  if (v != kinhook::PassOn && v != kinhook::Swallow) Fail("a keyboard verdict other than pass on or swallow", v);
}

// The input: a start byte (bit 0: the block as the main program writes it,
// else a fresh zero-filled one; bit 1: no block), the clock, then operations.
void Run(Input& in) {
  std::memset(&desk, 0, sizeof desk);
  std::uint8_t start = in.U8();
  if (start & 1) ProgramBlock(desk.block);  // else a fresh, zero-filled mapping
  desk.blockPresent = !(start & 2);
  desk.controlAlive = true;
  desk.clock = in.U32();
  desk.sleepStep = 10;
  desk.cursor = {512, 384};
  for (int op = 0; op < MaxOps && !in.empty() && desk.inputQueries < MaxInputQueries; ++op) {
    switch (in.U8() % 12) {
      case 0:
      case 1:
      case 2: MouseOp(in); break;
      case 3: KeyOp(in); break;
      case 4: {  // buttons and keys change now
        std::uint8_t b = in.U8();
        desk.buttons = b & 7;
        desk.keys = b >> 3 & 15;
        break;
      }
      case 5: {  // ... or while a recogniser polls
        if (desk.scheduledCount == 16) break;
        Scheduled& s = desk.scheduled[desk.scheduledCount++];
        s.due = desk.clock + in.U8() * 5u;
        std::uint8_t b = in.U8();
        s.buttons = b & 7;
        s.keys = b >> 3 & 15;
        s.dx = static_cast<std::int8_t>(in.U8()) * 4;
        s.dy = static_cast<std::int8_t>(in.U8()) * 4;
        break;
      }
      case 6:
        BeginCall();
        if (in.U8() % 8)
          kinhook::WatchTimerStep(Env);
        else
          kinhook::UndoPendingSwap(Env);  // the hooks are going
        EndCall();
        break;
      case 7:
        desk.clock += in.U16();
        break;
      case 8: {  // any bytes anywhere in the block
        std::uint16_t at = in.U16() % shared::SharedDataSize;
        for (int n = in.U8() % 32 + 1; n > 0 && at < shared::SharedDataSize; --n, ++at)
          reinterpret_cast<std::uint8_t*>(&desk.block)[at] = in.U8();
        break;
      }
      case 9: {  // a telling value in a field the hooks read
        const Field& f = Fields[in.U8() % (sizeof Fields / sizeof Fields[0])];
        std::uint32_t v = TellingValue(in);
        std::memcpy(reinterpret_cast<std::uint8_t*>(&desk.block) + f.offset, &v, f.size);
        break;
      }
      case 10: {  // bind or unbind a code the hooks look at
        std::uint8_t pick = in.U8();
        std::int32_t code = pick & 0x80 ? shared::EvKeystrokeFirst + in.U16() % 768
                                        : MouseCodes[pick % (sizeof MouseCodes / sizeof MouseCodes[0])];
        desk.block.EventBound[code] = desk.block.EventBound[code] ? 0 : 1;
        break;
      }
      default: {  // the world around the hooks
        std::uint8_t what = in.U8();
        switch (what % 6) {
          case 0: desk.blockPresent = !desk.blockPresent; break;
          case 1: desk.swapped = !desk.swapped; break;
          case 2: desk.controlAlive = !desk.controlAlive; break;
          case 3: desk.sleepStep = in.U8() % 21; break;  // 0: the clock stands still
          case 4:
            desk.toolbar = {Moved(desk.cursor.x, -20), Moved(desk.cursor.y, -20), Moved(desk.cursor.x, 20),
                            Moved(desk.cursor.y, 20)};
            break;
          default: desk.toolbar = {}; break;
        }
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  Run(in);
  return 0;
}
