// Forms on the Windows API: a window per form with the system's standard and
// common controls (buttons, statics, edits, lists, up-downs, track bars, tabs),
// pictures painted from their bitmaps, a modal loop that disables the
// program's other windows, and the common file dialogs.
#pragma once
#include <map>
#include <memory>

#include "platform/forms.h"

namespace platform::win32 {

struct Win32Form;

class Win32Forms final : public Forms {
 public:
  Win32Forms();
  ~Win32Forms() override;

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

 private:
  Win32Form* Find(FormHandle form);
  void MakeHints(Win32Form& f);
  std::map<std::uint64_t, std::unique_ptr<Win32Form>> forms_;
  std::uint64_t next_ = 1;
  bool hintsOn_ = true;
  void* hintFont_ = nullptr;  // the font of every form's tool tips (an HFONT), none: the system's
};

}  // namespace platform::win32
