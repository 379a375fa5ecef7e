// TToolForm: the tool window. A borderless window over the tool area that
// shows its Surface; screen tools draw into Surface through Canvas and present
// what they changed. Mouse, key and wheel input over it goes to the active
// tool (clicks, long presses, right drags and double clicks read from the
// buttons' timing); the colour and width pop-ups open over it.
#pragma once
#include <memory>
#include <optional>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "platform/window_system.h"
#include "toolwindow/mouse_marks.h"
#include "toolwindow/palettes.h"
#include "toolwindow/panel_window.h"

namespace toolwindow {

class TToolForm final : public platform::WindowProcedure {
 public:
  // The window is made hidden; ShowToolWindow places and shows it.
  explicit TToolForm(bool shared);
  ~TToolForm() override;
  TToolForm(const TToolForm&) = delete;
  TToolForm& operator=(const TToolForm&) = delete;

  platform::WindowHandle Handle() const { return handle_; }
  bool IsShared() const { return shared_; }
  // Screen coordinates of the window.
  platform::Rect Bounds() const { return bounds_; }

  // The picture the window started with (screen snapshot or fill colour) and
  // the one it shows, both of the tool area's size; the canvas draws on Surface.
  gfx::Bitmap Snapshot;
  gfx::Bitmap Surface;
  gfx::Canvas& Canvas() { return *canvas_; }
  bool PageModified = false;
  bool ShowingStoredPage = false;

  // Surface changed inside `dirty` (client coordinates): on the screen now.
  void Present(platform::Rect dirty);
  void PresentAll();

  // Parts the text-stamp, movie and clock tools place and show; out of sight
  // until they do.
  struct Component {
    platform::Rect bounds;
    bool visible = false;
  };
  Component InsertLabel, InsertText, MediaPanel, MediaPlayer, AnalogClock;
  // ExitButton and SorterButton; shown on the shared window only.
  PanelWindow ExitPanel;

  // The pop-ups: `OpenPicker` is the one shown (or none), `PickerTime` the
  // tick of its last step.
  const PanelWindow* OpenPicker() const { return openPicker_ ? &picker(*openPicker_) : nullptr; }
  std::optional<PickerKind> OpenPickerKind() const { return openPicker_; }
  int PickerIndex() const { return pickerIndex_; }
  platform::Tick PickerTime = 0;
  // Opens the pop-up if needed (on the entry nearest the active tool's value,
  // at the cursor) and moves its selection one entry.
  void StepPicker(PickerKind kind, bool forward);
  // Hides the open pop-up and frees the cursor; with `apply` the active tool
  // gets the choice.
  void ClosePicker(bool apply);

  // ShowToolWindow's and ReleaseToolWindow's work on the window itself.
  // Covers the area, the exit panel at its top right corner, the components
  // out of sight.
  void Place(platform::Rect area);
  // Shows Surface (already holding the starting picture) and starts the
  // 50 ms mouse-click timer.
  void ShowSurface();
  void ShowExitPanel();
  // Goes from the screen by a close mode; the images are freed.
  void Release(int mode, bool sharedWindowExists);
  // While a handler of this form runs, the form must not be freed.
  bool Busy() const { return busy_ > 0; }

 private:
  bool OnMessage(platform::WindowHandle self, const platform::Message& m, std::int64_t& result) override;
  void MouseDown(tool::MouseButton button, const platform::Message& m, bool doubleClick);
  void MouseUp(tool::MouseButton button, const platform::Message& m);
  void MouseMove(const platform::Message& m);
  void Wheel(const platform::Message& m);
  void Key(const platform::Message& m, bool down);
  void ClickTimer();
  void ExitPanelMouse(const platform::Message& m, platform::Point at);
  void DrawExitPanel();
  // Mouse messages of a pop-up, passed on as the window's own.
  void PickerMouse(const platform::Message& m, platform::Point at);
  PanelWindow& picker(PickerKind kind) { return kind == PickerKind::Color ? colorPicker_ : widthPicker_; }
  const PanelWindow& picker(PickerKind kind) const { return kind == PickerKind::Color ? colorPicker_ : widthPicker_; }
  bool CursorOverUs() const;

  bool shared_;
  platform::WindowHandle handle_;
  platform::Rect bounds_;
  std::unique_ptr<gfx::Canvas> canvas_;
  MouseMarks marks_;
  bool mouseInside_ = false;
  bool timerRunning_ = false;
  PanelWindow colorPicker_, widthPicker_;
  std::optional<PickerKind> openPicker_;
  int pickerIndex_ = 0;
  int busy_ = 0;
};

}  // namespace toolwindow
