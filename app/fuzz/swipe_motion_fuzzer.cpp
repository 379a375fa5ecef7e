// Fuzz target: the swipe button under any relative motion a mouse may report
// (counts of any size, in any order), with presses, releases, the 50 ms beat
// and the program's state (trail, Media Center, an active tool, no relative
// reader) changing in between, as the input says.
// Whatever happens: no crash; every arrow drawn is for a direction and is
// erased again; the chooser closes once for each time it opened; the capture
// the button started ends at its release; a release reports at most one
// direction, a swipe code; nothing is reported but at a release.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/swipe_button.h"
#include "shared/event_codes.h"
#include "test_support/fuzz_input.h"

namespace {

void Fail(const char* what, long value = 0) {
  std::fprintf(stderr, "swipe_motion_fuzzer: %s (%ld)\n", what, value);
  std::abort();
}

bool IsSwipe(int code) { return code >= shared::EvSwipeUp && code <= shared::EvSwipeUpLeft; }

class Checking final : public app::SwipeButtonHost {
 public:
  bool toolActive = false, available = true, trail = true, mediaCenterFull = false;
  bool capturing = false, chooserOpen = false, inRelease = false;
  int reportsThisRelease = 0;
  std::int64_t unreadX = 0, unreadY = 0;
  std::map<int, int> arrows;  // direction -> times drawn (odd: on the screen)

  bool AnyToolActive() override { return toolActive; }
  bool StartCapture() override {
    if (!available) return false;
    if (capturing) Fail("capture started twice");
    capturing = true;
    unreadX = unreadY = 0;
    return true;
  }
  void StopCapture() override {
    if (!capturing) Fail("capture stopped while not running");
    capturing = false;
  }
  bool CaptureRunning() override { return capturing; }
  std::optional<platform::Point> ReadRelativeMotion() override {
    if (!capturing || (unreadX == 0 && unreadY == 0)) return std::nullopt;
    // DirectInput hands out 32-bit counts.
    platform::Point p{static_cast<int>(unreadX), static_cast<int>(unreadY)};
    unreadX = unreadY = 0;
    return p;
  }
  bool GestureTrail() override { return trail; }
  bool MediaCenterFillsScreen() override { return mediaCenterFull; }
  void ShrinkMediaCenter() override { mediaCenterFull = false; }
  void InvertArrow(int direction) override {
    if (!IsSwipe(direction)) Fail("an arrow for no direction", direction);
    ++arrows[direction];
    int shown = 0;
    for (auto& [d, n] : arrows) shown += n % 2;
    if (shown > 1) Fail("two arrows on the screen at once");
  }
  void ShowChooser() override {
    if (chooserOpen) Fail("chooser opened twice");
    chooserOpen = true;
  }
  void ShowChooserDirection(int direction) override {
    if (!chooserOpen || !IsSwipe(direction)) Fail("chooser direction without the chooser", direction);
  }
  void CloseChooser() override {
    if (!chooserOpen) Fail("chooser closed while not open");
    chooserOpen = false;
  }
  void Report(int direction) override {
    if (!inRelease) Fail("a report outside a release", direction);
    if (!IsSwipe(direction)) Fail("a report of no swipe code", direction);
    if (++reportsThisRelease > 1) Fail("two reports for one release");
  }
  void ShowUnavailable() override {}
  void ShowHint() override {}

  void CheckIdle() {
    if (capturing) Fail("capture left running after the release");
    if (chooserOpen) Fail("chooser left open after the release");
    for (auto& [d, n] : arrows)
      if (n % 2) Fail("arrow left on the screen", d);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test_support::FuzzInput in{data, size};
  Checking host;
  app::SwipeButton button(host);
  platform::Tick now = static_cast<platform::Tick>(in.U32());  // any phase of the clock, its wrap included
  bool held = false;
  for (int steps = 0; !in.empty() && steps < 4096; ++steps) {
    switch (in.U8() % 6) {
      case 0:
        button.Down(now);
        held = true;
        break;
      case 1:
        host.inRelease = true;
        host.reportsThisRelease = 0;
        button.Up();
        host.inRelease = false;
        held = false;
        host.CheckIdle();
        break;
      case 2:
      case 3:
        host.unreadX = static_cast<std::int32_t>(in.U32());
        host.unreadY = static_cast<std::int32_t>(in.U32());
        break;
      case 4:
        now += 50u * (1u + in.U8() % 30);
        if (held) button.Tick(now);
        break;
      default: {
        std::uint8_t flags = in.U8();
        host.trail = flags & 1;
        host.mediaCenterFull = flags & 2;
        host.toolActive = flags & 4;
        host.available = !(flags & 8);
        break;
      }
    }
  }
  host.inRelease = true;
  host.reportsThisRelease = 0;
  button.Up();
  host.CheckIdle();
  return 0;
}
