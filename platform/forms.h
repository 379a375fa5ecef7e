// Forms and the common file dialogs. A form is declared as data (a class name,
// a component name, a caption, a client size, flags and named controls); the
// backend realizes it: real windows and controls on Windows, an inspectable
// model with a renderer on the simulated desktop. Events come back by the
// control's name, so the code that declares a form never sees a control handle.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/types.h"

namespace platform {

using FormHandle = Handle<struct FormTag>;

// The form library's modal results; Yes and No are the answers of Ask.
namespace modal {
inline constexpr int None = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace modal

// A control kind is realized by one entry of each backend's kind table, so a
// new kind is a new value here plus one entry per backend; the existing kinds
// do not change.
// Edit: one line of text the user types (its caption is the text). ComboBox:
// a drop-down list to pick one of the items. GroupBox: a captioned frame.
// UpDown: arrows stepping the number in the edit named as its buddy.
// TrackBar: a slider the user drags between minimum and maximum.
// PageControl: a row of tabs over a frame; its pages are the TabSheet controls
// that name it as their parent, and the controls that name a page as their
// parent show only while that page is the active one. Memo: several lines of
// text to read (its caption), wrapped at words, never typed into.
// ListBox: a list of the items, one of them chosen, scrolled to show it.
// RadioButton: one choice of a group; consecutive radio buttons of the
// declaration form one group, and choosing one clears the others.
enum class ControlKind {
  Label, Button, CheckBox, Picture, Edit, ComboBox, GroupBox, UpDown, TrackBar, PageControl, TabSheet, Memo,
  ListBox, RadioButton
};

struct FormFont {
  std::string face = "MS Sans Serif";
  int height = 18;  // pixels of the character cell
  bool bold = false;
  int points = 0;   // when set, the size in points instead of the height
  friend bool operator==(const FormFont&, const FormFont&) = default;
};

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  std::string name;      // component name, as the system gives it
  std::string caption;
  Rect bounds;           // client coordinates of the form
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  int tag = 0;
  std::string hint;
  std::vector<std::string> items;
  bool wordWrap = false;  // labels
  bool bold = false;      // the bold dialog font (static texts with tag -1)
  int modalResult = modal::None;  // buttons: clicking ends a modal run with it
  bool isDefault = false;         // buttons: Enter
  bool isCancel = false;          // buttons: Esc
  std::shared_ptr<const gfx::Bitmap> picture;  // pictures: drawn stretched to the bounds
  int itemIndex = -1;             // combo and list boxes: the chosen item, -1 none
  bool fixedItems = false;        // combo and list boxes: items shown as given, never translated
  std::string buddy;              // up-downs: the edit whose number they step
  int minimum = 0, maximum = 0;   // up-downs and track bars: the range of the number
  int position = 0;               // track bars: where the slider stands
  int fontSize = 0;               // points; 0: the form's font
  std::string parent;             // the page (or page control) the control sits on; empty: the form
};

struct FormSpec {
  std::string className;  // "TMsgForm"
  std::string name;       // "MsgForm"
  std::string caption;
  int clientWidth = 0, clientHeight = 0;
  Point position;          // top-left of the window on the screen
  bool dialog = true;      // a dialog frame: caption bar, no resizing, no taskbar button
  bool stayOnTop = false;
  bool border = true;      // false: a bare popup without caption or frame (the splash)
  FormFont font;
  std::vector<ControlSpec> controls;

  ControlSpec* Control(std::string_view controlName);
  const ControlSpec* Control(std::string_view controlName) const;

  // Pages: the TabSheet controls of a page control in the order declared, and
  // the active one (its number among them, -1 for none).
  std::vector<const ControlSpec*> PagesOf(std::string_view pageControl) const;
  // Whether a user sees the control: it is visible and every page it sits on
  // is visible and the active page of a page control that is itself shown.
  bool Shows(const ControlSpec& control) const;
  // A page control's active page after its pages changed: the page asked for
  // when it is visible, else the next visible one after it, else the one
  // before; -1 when no page is visible.
  int VisiblePageNear(std::string_view pageControl, int page) const;
  // Puts every page control on a visible page (the first when it names none)
  // and every track bar's position inside its range: what a backend does to a
  // declaration it realizes and after a page was hidden.
  void Settle();
  // The radio buttons of the group a control belongs to, as indexes into
  // `controls` (empty for a control that is no radio button).
  std::vector<std::size_t> RadioGroupOf(std::size_t index) const;
  // Checks a radio button and unchecks the rest of its group; returns the
  // indexes of the group's buttons, whose state the backend then shows.
  std::vector<std::size_t> CheckRadio(std::size_t index);
};

// The font a control is drawn in: the form's, or the form's face at the
// control's own size and weight.
FormFont ControlFont(const FormFont& formFont, const ControlSpec& control);

// Change: the user changed an edit's text, a list's choice, a track bar's
// position or a page control's active page.
enum class FormEvent { Click, Change, Close, Help };

// Where a realized form reports what the user did. Close comes when the form
// goes away by the user (the close box, Esc); a modal run then ends as cancelled.
// Help is the user's help request (F1) while the form is active.
class FormListener {
 public:
  virtual ~FormListener() = default;
  virtual void OnFormEvent(FormHandle form, FormEvent event, std::string_view control) = 0;
};

enum class FileDialogKind { Open, Save };

struct FileDialogSpec {
  FileDialogKind kind = FileDialogKind::Open;
  std::string name;        // component name ("SaveDialog"), how tests and scripts address it
  std::string title;
  std::string filter;      // "Text|*.a;*.b|Other|*.*" as the form library writes it
  std::string defaultExt;  // without the dot
  std::string initialFolder;
  std::string fileName;
  bool overwritePrompt = false;
  bool hideReadOnly = false;
  bool pathMustExist = false;
  bool fileMustExist = false;
  bool noReadOnlyReturn = false;
};

// Asked with the chosen path while a file dialog is closing with OK; false
// keeps the dialog open (the check has told the user why).
using FileDialogCheck = std::function<bool(const std::string& path)>;

class Forms {
 public:
  virtual ~Forms() = default;

  // The form starts hidden. Its texts are used as given (translation happens above).
  virtual FormHandle Create(const FormSpec& spec, FormListener* listener) = 0;
  virtual void Destroy(FormHandle form) = 0;
  virtual WindowHandle WindowOf(FormHandle form) = 0;
  virtual void SetPosition(FormHandle form, Point topLeft) = 0;
  // The outer size of the window for a client size (frame and caption bar added).
  virtual Rect WindowRectFor(const FormSpec& spec) = 0;

  // Modeless: shown, the call returns at once.
  virtual void Show(FormHandle form) = 0;
  virtual void Hide(FormHandle form) = 0;
  // Shows the form and runs until a button with a modal result is clicked,
  // EndModal is called or the user closes it (Cancel). Other windows of the
  // program take no input meanwhile.
  virtual int ShowModal(FormHandle form) = 0;
  virtual void EndModal(FormHandle form, int result) = 0;

  // Control state; the control is found by name, the call does nothing for an
  // unknown name.
  virtual void SetCaption(FormHandle form, std::string_view control, std::string_view text) = 0;
  virtual void SetChecked(FormHandle form, std::string_view control, bool checked) = 0;
  virtual bool Checked(FormHandle form, std::string_view control) = 0;
  virtual void SetEnabled(FormHandle form, std::string_view control, bool enabled) = 0;
  virtual void SetVisible(FormHandle form, std::string_view control, bool visible) = 0;
  virtual void SetControlBounds(FormHandle form, std::string_view control, Rect bounds) = 0;
  // The text of an edit as the user left it (other kinds: their caption).
  virtual std::string ControlText(FormHandle form, std::string_view control) = 0;
  // The chosen item of a combo or list box, -1 for none; setting an index outside the
  // items chooses none. For a page control: the active page (its number among
  // the control's pages); a hidden page or one outside them is not chosen.
  virtual int ItemIndex(FormHandle form, std::string_view control) = 0;
  virtual void SetItemIndex(FormHandle form, std::string_view control, int index) = 0;
  // New items for a combo box; none is chosen then.
  virtual void SetItems(FormHandle form, std::string_view control, const std::vector<std::string>& items) = 0;
  // Where a track bar's slider stands; a position outside its range is held
  // at the nearer end. Setting it is the program's, not the user's: no change
  // is reported.
  virtual int TrackPosition(FormHandle form, std::string_view control) = 0;
  virtual void SetTrackPosition(FormHandle form, std::string_view control, int position) = 0;

  // Tool tips, for every form of the program: while on, a control with a hint
  // shows it in a small window in `font` when the pointer rests on it.
  virtual void ShowHints(bool on, const FormFont& font) = 0;

  // Width and height of a text in a font; with wrapWidth > 0 the text is broken
  // into lines at word boundaries no wider than that, as a word-wrapping label does.
  virtual Rect MeasureText(std::string_view text, const FormFont& font, int wrapWidth) = 0;

  // The common file dialogs: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileDialogSpec& spec, const FileDialogCheck& check) = 0;
};

}  // namespace platform
