#include "app/swipe_intake.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/capture.h"
#include "app/swipe_button.h"
#include "forms/A_msg.h"
#include "platform/platform.h"
#include "session/A_prefs.h"
#include "session/program_window.h"
#include "session/screen_metrics.h"
#include "shared/event_codes.h"
#include "shared/swipe.h"
#include "text/A_messages.h"
#include "tool/tool_state.h"
#include "toolwindow/media_center.h"

namespace app {
namespace {

void Note(const std::string& text) { platform::os().diagnostics().Note("swipe", text); }

// The centre of the working monitor, where the arrow starts and the chooser sits.
shared::Point32 WorkCenter() {
  const platform::Rect& r = session::Screens().ToolArea;
  return {r.left + r.Width() / 2, r.top + r.Height() / 2};
}

void InvertLine(shared::Point32 from, shared::Point32 to) {
  platform::os().inputHooks().InvertDesktopLine({from.x, from.y}, {to.x, to.y});
}

class ProgramSwipe final : public SwipeButtonHost {
 public:
  bool AnyToolActive() override { return tool::ActiveTool() != nullptr; }
  bool StartCapture() override { return app::StartCapture(); }
  void StopCapture() override { app::StopCapture(); }
  bool CaptureRunning() override { return platform::os().relativeMouse().IsOpen(); }
  std::optional<platform::Point> ReadRelativeMotion() override { return app::ReadRelativeMotion(); }
  bool GestureTrail() override { return session::Prefs().GestureTrail; }
  bool MediaCenterFillsScreen() override { return toolwindow::MediaCenterFillsScreen(); }
  void ShrinkMediaCenter() override { toolwindow::ShrinkMediaCenter(); }
  void InvertArrow(int direction) override {
    shared::DrawSwipeArrow(InvertLine, WorkCenter(), direction);
    Note("arrow " + std::to_string(direction));
  }
  // The chooser holds the pointer at its centre while the swipe goes on in it.
  void ShowChooser() override {
    shared::Point32 c = WorkCenter();
    platform::os().screen().SetCursorPos({c.x, c.y});
    FreezePointer();
    Note("chooser shown");
  }
  void ShowChooserDirection(int direction) override { Note("chooser direction " + std::to_string(direction)); }
  void CloseChooser() override {
    platform::os().screen().ClipCursor(std::nullopt);
    Note("chooser closed");
  }
  void Report(int direction) override { session::PostCommand(shared::CmdIdleEvent, direction); }
  // Modeless: the press arrives in the device library's synchronous send,
  // which must not wait for the user.
  void ShowUnavailable() override { forms::ShowMessage(text::Message(text::MessageId::DirectXUnavailable), false); }
  void ShowHint() override { forms::ShowMessage(text::Message(text::MessageId::SwipeButtonHint), false); }
};

SwipeButton& Button() {
  AppState& a = State();
  if (!a.swipeButton) {
    a.swipeHost = std::make_unique<ProgramSwipe>();
    a.swipeButton = std::make_unique<SwipeButton>(*a.swipeHost);
  }
  return *a.swipeButton;
}

}  // namespace

void SwipeButtonDown(platform::Tick now) { Button().Down(now); }
void SwipeButtonUp() { Button().Up(); }
void SwipeButtonTick(platform::Tick now) { Button().Tick(now); }

void AbandonSwipeButton() {
  if (State().swipeButton) State().swipeButton->Abandon();
}

}  // namespace app
