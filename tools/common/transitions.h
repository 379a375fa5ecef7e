// The transition effects: wipes that bring a picture onto the screen band by
// band, for the picture tools and the drawing board. The list of effects is
// made at start-up ("Create Effects") and goes with the resources.
#pragma once
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "platform/types.h"

namespace base {
class ProgramSteps;
}

namespace toolwindow {
class TToolForm;
}

namespace tools::common {

// The effects by number: the row of each in EffectList.
enum EffectNumber {
  EffectNone = 0,
  EffectWipeDown = 1,
  EffectWipeUp = 2,
  EffectWipeLeft = 3,
  EffectWipeRight = 4,
  EffectHorizontalWipeOut = 5,
  EffectVerticalWipeOut = 6,
};
inline constexpr int EffectCount = 7;

// One effect of the list, as the dialogs hold it.
struct TEffect {
  int Number = EffectNone;
};

struct EffectRow {
  std::string Name;  // translated
  TEffect Effect;
};

// The effects in number order ("None", "Wipe Down", ...); empty before the
// start-up step and after shutdown.
const std::vector<EffectRow>& EffectList();
// "Create Effects" and, at shutdown, "Free Resources".
void RegisterEffectSteps(base::ProgramSteps& steps);

// Where a transition draws: a canvas, and the way each band it drew reaches
// the screen.
class TransitionTarget {
 public:
  virtual ~TransitionTarget() = default;
  virtual gfx::Canvas& Canvas() = 0;
  virtual void Present(platform::Rect band) = 0;
};

// A tool window as a transition's target: its canvas, each band presented.
class ToolFormTarget final : public TransitionTarget {
 public:
  explicit ToolFormTarget(toolwindow::TToolForm& form) : form_(form) {}
  gfx::Canvas& Canvas() override;
  void Present(platform::Rect band) override;

 private:
  toolwindow::TToolForm& form_;
};

// The bands of an effect over a width x height area, one entry per round
// (two bands a round for the wipes out of the middle), in the order they are
// drawn; relative to the area's top-left. A step below 1 counts as 1. Effect
// 0 and unknown numbers have no rounds: they draw the whole area at once.
std::vector<std::vector<platform::Rect>> TransitionRounds(int effect, int width, int height, int step);

// Reveals `source` (the picture of `rect`'s size) on the target over `rect`,
// band by band, waiting `delay` ms on the clock after each round. It first
// waits until the left and right buttons and Esc are all up; when one of them
// goes down during the transition, it waits until they are up again and
// draws the rest at once. True when it ran to the end.
bool RunTransition(TransitionTarget& destination, const gfx::Bitmap& source, platform::Rect rect, int effect,
                   int step, int delay);

}  // namespace tools::common
