// Forms on the simulated desktop: each form is kept as its declaration with the
// live state of its controls, has a window of its class for the window traces,
// and can be found, clicked, answered and drawn by tests and scripts. A modal
// run takes its answers from the desktop's queue of scripted answers; with none
// left for it the form closes as cancelled.
#pragma once
#include <map>
#include <vector>
#include <string>
#include <string_view>

#include "gfx/bitmap.h"
#include "platform/forms.h"

namespace platform::sim {

class SimDesktop;

// One scripted answer for a modal form or a file dialog, addressed by the form's
// component or class name or the dialog's component name or title (any case).
// `action` is a control to click or a result (ok, cancel, yes, no, abort,
// retry, ignore); `text` is the file name a file dialog gets.
struct FormAnswer {
  std::string target;
  std::string action;
  std::string text;
};

struct SimForm {
  FormHandle handle;
  int process = 0;
  FormSpec spec;
  FormListener* listener = nullptr;
  WindowHandle window;
  bool visible = false;
  bool inModalRun = false;
  int modalResult = modal::None;
};

class SimForms final : public Forms {
 public:
  SimForms(SimDesktop& desktop, int process) : desktop_(desktop), process_(process) {}

  FormHandle Create(const FormSpec& spec, FormListener* listener) override;
  void Destroy(FormHandle form) override;
  WindowHandle WindowOf(FormHandle form) override;
  void SetPosition(FormHandle form, Point topLeft) override;
  Rect WindowRectFor(const FormSpec& spec) override;
  void Show(FormHandle form) override;
  void Hide(FormHandle form) override;
  int ShowModal(FormHandle form) override;
  void EndModal(FormHandle form, int result) override;
  void SetCaption(FormHandle form, std::string_view control, std::string_view text) override;
  void SetChecked(FormHandle form, std::string_view control, bool checked) override;
  bool Checked(FormHandle form, std::string_view control) override;
  void SetEnabled(FormHandle form, std::string_view control, bool enabled) override;
  void SetVisible(FormHandle form, std::string_view control, bool visible) override;
  void SetControlBounds(FormHandle form, std::string_view control, Rect bounds) override;
  std::string ControlText(FormHandle form, std::string_view control) override;
  int ItemIndex(FormHandle form, std::string_view control) override;
  void SetItemIndex(FormHandle form, std::string_view control, int index) override;
  void SetItems(FormHandle form, std::string_view control, const std::vector<std::string>& items) override;
  int TrackPosition(FormHandle form, std::string_view control) override;
  void SetTrackPosition(FormHandle form, std::string_view control, int position) override;
  void ShowHints(bool on, const FormFont& font) override;
  Rect MeasureText(std::string_view text, const FormFont& font, int wrapWidth) override;
  std::optional<std::string> ChooseFile(const FileDialogSpec& spec, const FileDialogCheck& check) override;

  bool hintsOn() const { return hintsOn_; }
  const FormFont& hintFont() const { return hintFont_; }

 private:
  SimDesktop& desktop_;
  int process_;
  std::vector<WindowHandle> DisableOthers(WindowHandle form);
  bool hintsOn_ = true;
  FormFont hintFont_;
};

// Size of the frame and caption bar the simulated desktop draws around a
// bordered form.
inline constexpr int FrameWidth = 3;
inline constexpr int CaptionHeight = 22;

// What a user does to a form: clicks a control (a check box toggles, a radio
// button is chosen in its group, a button with a modal result ends the modal run, a page's tab makes it the active
// page). False when the control is missing, disabled or not shown (hidden
// itself, or on a page that is not the active one), as a user could not click
// it then.
bool ClickControl(SimDesktop& desktop, SimForm& form, std::string_view control);
// The user replaces the text of an edit, picks an item of a combo box (by its
// text, without case, or by its number) or a page of a page control (by its
// tab's text, its component name or its number): the form hears of the
// change. False when the control is not of that kind or cannot be used
// (missing, not shown, disabled) or the item is not there.
bool TypeText(SimDesktop& desktop, SimForm& form, std::string_view control, std::string_view text);
bool SelectItem(SimDesktop& desktop, SimForm& form, std::string_view control, std::string_view item);
// The user drags a track bar's slider to a position (held inside its range):
// the form hears of the change when the slider moved.
bool MoveSlider(SimDesktop& desktop, SimForm& form, std::string_view control, int position);
// The hint a user sees when the pointer rests on a control: its hint while
// its process shows hints and the control is shown, else nothing.
std::optional<std::string> HintShown(SimDesktop& desktop, const SimForm& form, std::string_view control);
// The user closes the form by its close box or Alt+F4: as on Windows it hides,
// a modal run ends as cancelled, and its listener hears Close.
void CloseByUser(SimDesktop& desktop, SimForm& form);
// The user presses F1 in the form: its help request.
void PressHelp(SimDesktop& desktop, SimForm& form);
// Applies one answer to a form; false when the action names nothing on it.
// An answer naming an edit types its text there; one naming a combo box or a
// page control picks the item or page its text names; one naming a track bar
// moves its slider to the number its text gives; one naming another control
// clicks it.
bool ApplyAnswer(SimDesktop& desktop, SimForm& form, const FormAnswer& answer);
// The result named by a word ("ok", "yes", ...), or None.
int ModalResultNamed(std::string_view word);
std::string ModalResultName(int result);

// The form drawn as a person would see it: frame, caption bar and controls.
gfx::Bitmap RenderForm(SimDesktop& desktop, const SimForm& form);

}  // namespace platform::sim
