#include "tools/common/transitions.h"

#include <algorithm>

#include "base/program_state.h"
#include "base/program_steps.h"
#include "base/ticks.h"
#include "platform/platform.h"
#include "text/A_translate.h"
#include "toolwindow/F_toolfm.h"

namespace tools::common {
namespace {

constexpr const char* EffectNames[EffectCount] = {"None",      "Wipe Down",           "Wipe Up",          "Wipe Left",
                                                  "Wipe Right", "Horizontal Wipe Out", "Vertical Wipe Out"};

struct EffectState {
  std::vector<EffectRow> list;
};
EffectState& State() { return base::CurrentProgram().Get<EffectState>(); }

void CreateEffects() {
  auto& list = State().list;
  list.clear();
  for (int n = 0; n < EffectCount; ++n) list.push_back({text::Translate(EffectNames[n]), TEffect{n}});
}

void FreeEffects() { State().list.clear(); }

// What stops a transition: the left or right button or Esc, as the
// asynchronous key state sees them.
constexpr std::uint32_t VkLButton = 0x01, VkRButton = 0x02, VkEscape = 0x1B;
// How often a wait looks at them, and when a key that seems stuck (a lost
// release) no longer holds the program.
constexpr std::uint32_t PollMs = 10;
constexpr int StuckLimitMs = 10000;

bool StopperDown() {
  auto& input = platform::os().inputHooks();
  return input.ButtonDown(VkLButton) || input.ButtonDown(VkRButton) || input.ButtonDown(VkEscape);
}

void WaitForRelease() {
  auto& clock = platform::os().clock();
  const platform::Tick start = clock.TickCount();
  while (StopperDown() && base::TickDiff(clock.TickCount(), start) < StuckLimitMs) clock.Sleep(PollMs);
}

// The pause between rounds, on the clock (never a spin, so that the simulated
// desktop's clock moves as the real one would). The buttons are looked at
// meanwhile, so that a press shorter than the pause still stops the
// transition. True when one went down.
bool PauseSawStopper(int delay) {
  if (delay <= 0) return false;
  auto& clock = platform::os().clock();
  const platform::Tick start = clock.TickCount();
  for (int waited; (waited = base::TickDiff(clock.TickCount(), start)) < delay;) {
    clock.Sleep(std::min<std::uint32_t>(PollMs, static_cast<std::uint32_t>(delay - waited)));
    if (StopperDown()) return true;
  }
  return false;
}

platform::Rect Rows(int from, int to, int width) { return {0, from, width, to}; }
platform::Rect Columns(int from, int to, int height) { return {from, 0, to, height}; }

}  // namespace

const std::vector<EffectRow>& EffectList() { return State().list; }

void RegisterEffectSteps(base::ProgramSteps& steps) {
  steps.Add("Create Effects", CreateEffects);
  steps.Add("Free Resources", FreeEffects);
}

gfx::Canvas& ToolFormTarget::Canvas() { return form_.Canvas(); }
void ToolFormTarget::Present(platform::Rect band) { form_.Present(band); }

std::vector<std::vector<platform::Rect>> TransitionRounds(int effect, int width, int height, int step) {
  std::vector<std::vector<platform::Rect>> rounds;
  if (width <= 0 || height <= 0) return rounds;
  const int s = std::max(step, 1);
  switch (effect) {
    case EffectWipeDown:
      for (int r = 0; r < height; r += s) rounds.push_back({Rows(r, std::min(r + s, height), width)});
      break;
    case EffectWipeUp:
      for (int r = height; r > 0; r -= s) rounds.push_back({Rows(std::max(r - s, 0), r, width)});
      break;
    case EffectWipeRight:
      for (int c = 0; c < width; c += s) rounds.push_back({Columns(c, std::min(c + s, width), height)});
      break;
    case EffectWipeLeft:
      for (int c = width; c > 0; c -= s) rounds.push_back({Columns(std::max(c - s, 0), c, height)});
      break;
    case EffectHorizontalWipeOut:
    case EffectVerticalWipeOut: {
      // Two fronts leave the middle: the lower one towards the far edge, the
      // upper one towards 0; a front that has arrived draws nothing more.
      const bool rows = effect == EffectHorizontalWipeOut;
      const int extent = rows ? height : width;
      const int across = rows ? width : height;
      auto band = [&](int from, int to) { return rows ? Rows(from, to, across) : Columns(from, to, across); };
      for (int lower = extent / 2, upper = extent / 2; lower < extent || upper > 0;) {
        std::vector<platform::Rect> round;
        if (lower < extent) round.push_back(band(lower, std::min(lower + s, extent)));
        if (upper > 0) round.push_back(band(std::max(upper - s, 0), upper));
        rounds.push_back(std::move(round));
        lower = std::min(lower + s, extent);
        upper = std::max(upper - s, 0);
      }
      break;
    }
    default:
      break;
  }
  return rounds;
}

bool RunTransition(TransitionTarget& destination, const gfx::Bitmap& source, platform::Rect rect, int effect,
                   int step, int delay) {
  WaitForRelease();
  gfx::Canvas& canvas = destination.Canvas();
  auto draw = [&](platform::Rect band) {
    canvas.BitBlt(rect.left + band.left, rect.top + band.top, band.Width(), band.Height(), &source, band.left,
                  band.top, gfx::rop3::SrcCopy);
    destination.Present({rect.left + band.left, rect.top + band.top, rect.left + band.right, rect.top + band.bottom});
  };
  bool stopped = false, pressed = false;
  for (const auto& round : TransitionRounds(effect, rect.Width(), rect.Height(), step)) {
    for (const platform::Rect& band : round) {
      if (pressed || StopperDown()) {
        WaitForRelease();
        stopped = true;
        break;
      }
      draw(band);
    }
    if (stopped) break;
    pressed = PauseSawStopper(delay);
  }
  // No effect, an unknown one, or one stopped early: the whole picture at once.
  const bool wipe = effect >= EffectWipeDown && effect <= EffectVerticalWipeOut;
  if ((stopped || !wipe) && rect.Width() > 0 && rect.Height() > 0) draw({0, 0, rect.Width(), rect.Height()});
  return !stopped;
}

}  // namespace tools::common
