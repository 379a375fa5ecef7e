// f_form: the forms layer. A form of the program is a declaration (class and
// component name, caption, client size, flags, named controls) that this layer
// translates and hands to the platform, with handlers bound by control name.
// Every form belongs to the application and lives until it is freed.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms.h"

namespace forms {

class TForm : public platform::FormListener {
 public:
  using Handler = std::function<void()>;

  // Translates every caption, hint and item of the declaration and creates the
  // form, hidden. The captions of `dataControls` are data (a file name, a
  // message already translated): shown as given, never translated or harvested.
  explicit TForm(platform::FormSpec spec, std::initializer_list<std::string_view> dataControls = {});
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void OnClick(std::string control, Handler h) { clicks_[std::move(control)] = std::move(h); }
  void OnChange(std::string control, Handler h) { changes_[std::move(control)] = std::move(h); }
  void OnClose(Handler h) { onClose_ = std::move(h); }

  // The number command 14 carries for this form.
  std::int64_t Id() const { return id_; }
  platform::FormHandle Handle() const { return handle_; }
  const platform::FormSpec& Spec() const { return spec_; }
  platform::WindowHandle Window() const;

  int ShowModal();
  void Show();
  void Hide();
  // Ends a modal run with a result; a modeless form is hidden.
  void Close(int modalResult = platform::modal::Cancel);
  void MoveTo(platform::Point topLeft);
  // The window's rectangle on the screen, frame included.
  platform::Rect WindowRect() const;
  // Places the window with its centre at p.
  void CentreOn(platform::Point p);

  void SetCaption(std::string_view control, std::string_view text);  // translated
  // An edit's text, as the user's own words: never translated.
  std::string Text(std::string_view control) const;
  void SetText(std::string_view control, std::string_view text);
  // A combo box's chosen item, or a page control's active page.
  int ItemIndex(std::string_view control) const;
  void SetItemIndex(std::string_view control, int index);
  // A combo box's items, translated unless the declaration fixed them; none
  // is chosen then.
  void SetItems(std::string_view control, std::vector<std::string> items);
  int TrackPosition(std::string_view control) const;
  void SetTrackPosition(std::string_view control, int position);
  bool Checked(std::string_view control) const;
  void SetChecked(std::string_view control, bool checked);
  void SetEnabled(std::string_view control, bool enabled);
  void SetVisible(std::string_view control, bool visible);

  // The live form of an id (command 14), or null.
  static TForm* FromId(std::int64_t id);
  // The font every form is shown in: the dialog font once the fonts exist,
  // else the declaration's own (the splash).
  static platform::FormFont ShownFont(const platform::FormSpec& spec);

 private:
  void OnFormEvent(platform::FormHandle form, platform::FormEvent event, std::string_view control) override;

  platform::FormSpec spec_;
  platform::FormHandle handle_;
  std::int64_t id_ = 0;
  bool inModalRun_ = false;
  std::map<std::string, Handler, std::less<>> clicks_, changes_;
  Handler onClose_;
};

// Hints on every form of the program, as the ShowHints preference says, in
// the hint font (the dialog font until the fonts exist).
void ApplyShowHints();

}  // namespace forms
