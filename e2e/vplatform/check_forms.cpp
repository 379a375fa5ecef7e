// Forms on the real platform: the controls exist, state reads back, text is
// measured, and a modal run ends by a button's modal result or the close box.
#include <memory>
#include <string>
#include <vector>

#include "e2e/vplatform/check.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace vplatform {
namespace {

constexpr std::uint32_t Command = 0x0111;  // WM_COMMAND; BN_CLICKED is notification 0
constexpr std::uint64_t FirstControlId = 100;

class Recorder final : public platform::FormListener {
 public:
  std::vector<std::string> events;
  void OnFormEvent(platform::FormHandle, platform::FormEvent e, std::string_view control) override {
    events.push_back((e == platform::FormEvent::Click ? "click " : e == platform::FormEvent::Close ? "close " : "other ") +
                     std::string(control));
  }
};

platform::FormSpec Spec() {
  platform::FormSpec s;
  s.className = "TVelmoraCheckDialog";
  s.name = "CheckDialog";
  s.caption = "Check dialog";
  s.clientWidth = 200;
  s.clientHeight = 100;
  s.position = {-10000, -10000};
  platform::ControlSpec label{platform::ControlKind::Label, "lblText", "Text", {10, 10, 190, 26}};
  platform::ControlSpec box{platform::ControlKind::CheckBox, "cbBox", "Box", {10, 30, 190, 47}};
  platform::ControlSpec ok{platform::ControlKind::Button, "btnOK", "OK", {60, 60, 135, 85}};
  ok.modalResult = platform::modal::Ok;
  ok.isDefault = true;
  platform::ControlSpec picture{platform::ControlKind::Picture, "imgPicture", "", {160, 10, 192, 42}};
  picture.picture = std::make_shared<gfx::Bitmap>(32, 32, 0x0000FF);
  s.controls = {label, box, ok, picture};
  return s;
}

}  // namespace

void CheckFormInputControls();
void CheckFormChoiceControls();

void CheckForms() {
  CheckFormInputControls();
  CheckFormChoiceControls();
  Group g("platform forms");
  auto& forms = platform::os().forms();
  auto& ws = platform::os().windows();
  Recorder rec;
  platform::FormSpec spec = Spec();
  platform::FormHandle f = forms.Create(spec, &rec);
  platform::WindowHandle w = forms.WindowOf(f);
  g.Expect(f && w, "the form could not be created");
  g.Expect(ws.ClassOf(w) == "TVelmoraCheckDialog" && ws.Caption(w) == "Check dialog", "class or caption wrong");
  g.Expect(!ws.IsVisible(w), "a new form is visible");
  platform::Rect outer = forms.WindowRectFor(spec);
  g.Expect(outer.Width() > 200 && outer.Height() > 100 + 10, "the frame and caption bar add nothing");

  forms.SetChecked(f, "cbBox", true);
  g.Expect(forms.Checked(f, "cbBox"), "a check box does not read back checked");
  forms.SetChecked(f, "cbBox", false);
  g.Expect(!forms.Checked(f, "cbBox"), "a check box does not read back unchecked");

  std::string longText;
  for (int i = 0; i < 30; ++i) longText += "word ";
  platform::Rect one = forms.MeasureText("word", spec.font, 300);
  platform::Rect many = forms.MeasureText(longText, spec.font, 300);
  g.Expect(one.Height() > 0 && many.Height() >= 2 * one.Height() && many.Width() <= 300,
           "wrapped text is not measured in lines of the width");

  // The clicks wait in the queue; the modal run handles them in order.
  ws.Post(w, {Command, FirstControlId + 1, 0});
  ws.Post(w, {Command, FirstControlId + 2, 0});
  int result = forms.ShowModal(f);
  g.Expect(result == platform::modal::Ok, "the OK button did not end the run with OK (" + std::to_string(result) + ")");
  g.Expect(rec.events == std::vector<std::string>{"click cbBox", "click btnOK"}, "the clicks were not reported in order");
  g.Expect(!ws.IsVisible(w), "the form stays visible after its modal run");

  rec.events.clear();
  ws.Post(w, {platform::msg::Close, 0, 0});
  result = forms.ShowModal(f);
  g.Expect(result == platform::modal::Cancel, "the close box did not end the run as cancelled");
  g.Expect(rec.events == std::vector<std::string>{"close "}, "the close was not reported");
  g.Expect(ws.IsWindow(w), "closing a form destroyed its window");
  forms.Destroy(f);
  g.Expect(!ws.IsWindow(w), "Destroy left the window");
}

// Edits, drop-down lists, group boxes and up-downs: text and choice read back
// from the real controls, and a change made there is reported.
void CheckFormInputControls() {
  Group g("platform form edits and lists");
  auto& forms = platform::os().forms();
  Recorder rec;
  platform::FormSpec s;
  s.className = "TVelmoraCheckInputs";
  s.name = "CheckInputs";
  s.caption = "Check inputs";
  s.clientWidth = 240;
  s.clientHeight = 120;
  s.position = {-10000, -10000};
  platform::ControlSpec group{platform::ControlKind::GroupBox, "gbGroup", "Group", {4, 4, 236, 116}};
  platform::ControlSpec edit{platform::ControlKind::Edit, "ebText", "first text", {10, 24, 230, 46}};
  platform::ControlSpec list{platform::ControlKind::ComboBox, "cbList", "", {10, 52, 230, 74}};
  list.items = {"None", "F1", "Scroll-Lock"};
  list.itemIndex = 1;
  platform::ControlSpec number{platform::ControlKind::Edit, "ebNumber", "7", {10, 82, 80, 104}};
  platform::ControlSpec updown{platform::ControlKind::UpDown, "udNumber", "", {80, 82, 96, 104}};
  updown.buddy = "ebNumber";
  updown.minimum = 1;
  updown.maximum = 999;
  s.controls = {group, edit, list, number, updown};
  platform::FormHandle f = forms.Create(s, &rec);
  g.Expect(static_cast<bool>(f), "the form could not be created");
  g.Expect(forms.ControlText(f, "ebText") == "first text", "an edit does not give back its text");
  g.Expect(forms.ItemIndex(f, "cbList") == 1, "a list does not give back its chosen item");
  g.Expect(forms.ControlText(f, "ebNumber") == "7", "the up-down's buddy lost its number: " + forms.ControlText(f, "ebNumber"));
  rec.events.clear();
  forms.SetCaption(f, "ebText", "second = text");
  g.Expect(forms.ControlText(f, "ebText") == "second = text", "an edit does not take a new text");
  g.Expect(rec.events == std::vector<std::string>{"other ebText"}, "the edit's change was not reported");
  forms.SetItemIndex(f, "cbList", 2);
  g.Expect(forms.ItemIndex(f, "cbList") == 2, "a list does not take a new choice");
  forms.SetItemIndex(f, "cbList", 7);
  g.Expect(forms.ItemIndex(f, "cbList") == -1, "an index outside the list chooses something");
  forms.Destroy(f);
}

// List boxes and radio buttons: the choice read back from the real controls,
// and a run of radio buttons acting as one group.
void CheckFormChoiceControls() {
  Group g("platform form list boxes and radio buttons");
  auto& forms = platform::os().forms();
  Recorder rec;
  platform::FormSpec s;
  s.className = "TVelmoraCheckChoices";
  s.name = "CheckChoices";
  s.caption = "Check choices";
  s.clientWidth = 240;
  s.clientHeight = 160;
  s.position = {-10000, -10000};
  platform::ControlSpec list{platform::ControlKind::ListBox, "lbShape", "", {10, 10, 230, 70}};
  list.items = {"Rectangle", "Circle", "Ellipse", "Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow"};
  list.itemIndex = 5;
  s.controls = {list};
  for (int i = 0; i < 3; ++i) {
    platform::ControlSpec radio{platform::ControlKind::RadioButton, "rb" + std::to_string(i), "Style " + std::to_string(i),
                                {10, 80 + 22 * i, 230, 100 + 22 * i}};
    radio.checked = i == 1;
    s.controls.push_back(radio);
  }
  platform::ControlSpec after{platform::ControlKind::CheckBox, "cbAfter", "After", {120, 80, 230, 100}};
  after.checked = true;
  s.controls.push_back(after);
  platform::FormHandle f = forms.Create(s, &rec);
  g.Expect(static_cast<bool>(f), "the form could not be created");
  g.Expect(forms.ItemIndex(f, "lbShape") == 5, "a list box does not give back its chosen row");
  forms.SetItemIndex(f, "lbShape", 0);
  g.Expect(forms.ItemIndex(f, "lbShape") == 0, "a list box does not take a new row");
  forms.SetItemIndex(f, "lbShape", 9);
  g.Expect(forms.ItemIndex(f, "lbShape") == -1, "a row outside the list box is chosen");
  g.Expect(!forms.Checked(f, "rb0") && forms.Checked(f, "rb1") && !forms.Checked(f, "rb2"),
           "the radio buttons do not show their declared choice");
  forms.SetChecked(f, "rb2", true);
  g.Expect(!forms.Checked(f, "rb0") && !forms.Checked(f, "rb1") && forms.Checked(f, "rb2"),
           "choosing a radio button leaves another of its group chosen");
  g.Expect(forms.Checked(f, "cbAfter"), "a check box after the group was cleared with it");
  forms.Destroy(f);
}

}  // namespace vplatform
