#include "toolwindow/tool_windows.h"

#include <algorithm>
#include <string>

#include "forms/forms_host.h"
#include "forms/forms_state.h"
#include "platform/platform.h"
#include "session/command_line.h"
#include "session/program_window.h"
#include "session/screen_metrics.h"
#include "tool/tool_state.h"
#include "toolwindow/cursor_ids.h"
#include "toolwindow/toolwindow_state.h"

namespace toolwindow {
namespace {

platform::WindowSystem& Win() { return platform::os().windows(); }

std::string RectText(platform::Rect r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

void Note(const std::string& text) { platform::os().diagnostics().Note("toolwindow", text); }

// Released forms go once none of their handlers runs any more.
void SweepReleased() {
  auto& released = State().released;
  released.erase(std::remove_if(released.begin(), released.end(), [](const auto& f) { return !f->Busy(); }),
                 released.end());
}

TToolForm& MakeForm(bool shared) {
  SweepReleased();
  auto& forms = State().forms;
  forms.push_back(std::make_unique<TToolForm>(shared));
  return *forms.back();
}

bool Alive(const TToolForm* form) {
  const auto& forms = State().forms;
  return std::any_of(forms.begin(), forms.end(), [&](const auto& f) { return f.get() == form; });
}

}  // namespace

void ShowToolWindow(TToolForm& form, int fill) {
  const session::TScreenMetrics& screens = session::Screens();
  const platform::Rect area = screens.ToolArea;
  form.Place(area);
  session::ForceForeground(form.Handle());
  form.Snapshot.Create(area.Width(), area.Height());
  form.Surface.Create(area.Width(), area.Height());
  Win().SetWindowCursor(form.Handle(), Win().SystemCursor(platform::StandardCursor::Arrow));
  if (fill == SnapshotFill) {
    // The screen as it is, taken before the window covers it: the window then
    // shows exactly that, so nothing on the screen changes as it appears.
    if (!platform::os().screen().CaptureScreen(area, form.Snapshot)) form.Snapshot.Fill(0);
    form.Surface = form.Snapshot;
  } else {
    // Both images are the colour (the screen is not copied in over it).
    form.Surface.Fill(static_cast<gfx::Color>(fill) & gfx::RgbMask);
    form.Snapshot = form.Surface;
  }
  form.ShowSurface();
  Note(std::string(form.IsShared() ? "shared" : "private") + " shown over " + RectText(area) +
       (fill == SnapshotFill ? " with a snapshot" : " filled"));
  form.PageModified = false;
  form.ShowingStoredPage = false;
  // With "/DEBUG" a debugger can come in front of the window.
  if (!session::CommandLine().debugWindows) Win().SetTopmost(form.Handle(), true);
  if (form.IsShared()) {
    // The shared window stays under the configuration window.
    Win().SetTopmost(form.Handle(), true);
    Win().SetTopmost(form.Handle(), false);
    if (forms::FormsHost* host = forms::State().host)
      if (platform::WindowHandle config = host->ConfigurationWindow()) {
        Win().BringToTop(config);
        session::ForceForeground(config);
      }
    form.ShowExitPanel();
  }
}

TToolForm& CreatePrivateWindow(int fill) {
  TToolForm& form = MakeForm(false);
  ShowToolWindow(form, fill);
  return form;
}

TToolForm& EnsureSharedWindow(int fill) {
  ToolWindowState& s = State();
  if (!s.SharedToolWindow) {
    Host().SharedWindowOpened();
    TToolForm& form = MakeForm(true);
    s.SharedToolWindow = &form;
    ShowToolWindow(form, fill);
  }
  return *s.SharedToolWindow;
}

TToolForm* SharedToolWindow() { return State().SharedToolWindow; }

void ReleaseToolWindow(TToolForm& form, int mode) {
  ToolWindowState& s = State();
  auto it = std::find_if(s.forms.begin(), s.forms.end(), [&](const auto& f) { return f.get() == &form; });
  if (it == s.forms.end()) return;
  form.Release(mode, s.SharedToolWindow != nullptr);
  Note(std::string(&form == s.SharedToolWindow ? "shared" : "private") + " released by close mode " +
       std::to_string(mode));
  if (s.SharedToolWindow == &form) s.SharedToolWindow = nullptr;
  // The object waits until its own handlers (which may have called this) are done.
  s.released.push_back(std::move(*it));
  s.forms.erase(it);
  SweepReleased();
}

void ExitToolWindows() {
  if (tool::TTool* t = tool::ActiveTool()) t->Deactivate();
  ToolWindowState& s = State();
  if (!s.SharedToolWindow) return;
  Host().StorePageBeforeExit();
  if (TToolForm* shared = s.SharedToolWindow) ReleaseToolWindow(*shared, 2);
  s.SharedToolWindow = nullptr;
}

void AttachToolWindow(tool::TTool& tool) {
  TToolForm& form = tool.WindowMode == 1 ? EnsureSharedWindow(tool.InitialFill) : CreatePrivateWindow(tool.InitialFill);
  Win().SetWindowCursor(form.Handle(), CursorFor(static_cast<std::int16_t>(tool.CursorId)));
  const platform::Rect r = form.Bounds();
  tool.Window = &form;
  tool.ScreenRect = r;
  tool.ScreenWidth = r.Width();
  tool.ScreenHeight = r.Height();
  tool.HalfWidth = tool.ScreenWidth / 2;
  tool.HalfHeight = tool.ScreenHeight / 2;
  tool.Center = {r.left + tool.HalfWidth, r.top + tool.HalfHeight};
  tool.Canvas = &form.Canvas();
  tool.WindowHandle = form.Handle();
  tool.Snapshot = &form.Snapshot;
  tool.Surface = &form.Surface;
}

void DetachToolWindow(tool::TTool& tool) {
  TToolForm* form = FormOf(tool);
  if (form && form == State().SharedToolWindow) {
    // The shared window stays for the next drawing-board tool; a pop-up of
    // this tool goes without applying its choice.
    form->ClosePicker(false);
    Win().SetWindowCursor(form->Handle(), Win().SystemCursor(platform::StandardCursor::Arrow));
  } else if (form) {
    ReleaseToolWindow(*form, tool.CloseMode);
  }
  tool.Window = nullptr;
  tool.Canvas = nullptr;
  tool.Snapshot = nullptr;
  tool.Surface = nullptr;
  tool.WindowHandle = {};
}

TToolForm* FormOf(const tool::TTool& tool) {
  auto* form = static_cast<TToolForm*>(tool.Window);
  return form && Alive(form) ? form : nullptr;
}

void StepColorPicker(bool forward) {
  if (tool::TTool* t = tool::ActiveTool())
    if (TToolForm* form = FormOf(*t)) form->StepPicker(PickerKind::Color, forward);
}

void StepWidthPicker(bool forward) {
  if (tool::TTool* t = tool::ActiveTool())
    if (TToolForm* form = FormOf(*t)) form->StepPicker(PickerKind::Width, forward);
}

}  // namespace toolwindow
