// Track bars, page controls and memos on the real common controls: what the
// backend made is asked of the controls themselves (range, position, tabs,
// which page's controls are visible, the memo's style and lines), and the
// user's key on a slider and click on a tab reach the form as changes.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "e2e/vplatform/check.h"
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

namespace vplatform {
namespace {

constexpr int FirstControlId = 100;  // the backend numbers controls from here, in declared order

class Recorder final : public platform::FormListener {
 public:
  std::vector<std::string> changes;
  void OnFormEvent(platform::FormHandle, platform::FormEvent e, std::string_view control) override {
    if (e == platform::FormEvent::Change) changes.emplace_back(control);
  }
};

platform::ControlSpec Make(platform::ControlKind kind, const char* name, const char* caption, platform::Rect r,
                           const char* parent = "") {
  platform::ControlSpec c;
  c.kind = kind;
  c.name = name;
  c.caption = caption;
  c.bounds = r;
  c.parent = parent;
  return c;
}

// In declared order, so that control n has the id FirstControlId + n.
platform::FormSpec Spec() {
  using platform::ControlKind;
  platform::FormSpec s;
  s.className = "TVelmoraCheckKinds";
  s.name = "CheckKinds";
  s.caption = "Check kinds";
  s.clientWidth = 300;
  s.clientHeight = 200;
  s.position = {-10000, -10000};
  s.controls.push_back(Make(ControlKind::PageControl, "pcPages", "", {4, 4, 296, 196}));   // 0
  s.controls.push_back(Make(ControlKind::TabSheet, "tsFirst", "First", {}, "pcPages"));     // 1
  s.controls.push_back(Make(ControlKind::TabSheet, "tsSecond", "Second", {}, "pcPages"));   // 2
  s.controls.push_back(Make(ControlKind::TabSheet, "tsThird", "Third", {}, "pcPages"));     // 3
  s.controls.push_back(Make(ControlKind::CheckBox, "cbBox", "Box", {16, 40, 200, 57}, "tsFirst"));  // 4
  auto slider = Make(ControlKind::TrackBar, "tbSlider", "", {16, 40, 216, 68}, "tsSecond");         // 5
  slider.minimum = 1;
  slider.maximum = 50;
  slider.position = 70;
  s.controls.push_back(slider);
  s.controls.push_back(Make(ControlKind::Memo, "mmText", "Line one\nLine two", {16, 80, 280, 150}, "tsThird"));  // 6
  return s;
}

std::string TabText(HWND tabs, int tab) {
  char text[64] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
  return text;
}

}  // namespace

void CheckFormKinds() {
  Group g("platform track bars, pages and memos");
  auto& forms = platform::os().forms();
  Recorder rec;
  platform::FormHandle f = forms.Create(Spec(), &rec);
  HWND form = platform::win32::ToHwnd(forms.WindowOf(f));
  g.Expect(form != nullptr, "the form could not be created");
  if (!form) return;
  auto control = [&](int n) { return GetDlgItem(form, FirstControlId + n); };
  HWND tabs = control(0), box = control(4), slider = control(5), memo = control(6);
  g.Expect(tabs && box && slider && memo, "a control was not made");
  if (!tabs || !box || !slider || !memo) {
    forms.Destroy(f);
    return;
  }
  forms.Show(f);

  // The slider: its range, a position beyond it held at the end, and the
  // program's own moves reported to nobody.
  g.Expect(SendMessageA(slider, TBM_GETRANGEMIN, 0, 0) == 1 && SendMessageA(slider, TBM_GETRANGEMAX, 0, 0) == 50,
           "the track bar's range is not 1..50");
  g.Expect(forms.TrackPosition(f, "tbSlider") == 50, "a position above the range is not held at its top");
  forms.SetTrackPosition(f, "tbSlider", -4);
  g.Expect(SendMessageA(slider, TBM_GETPOS, 0, 0) == 1, "a position below the range is not held at its bottom");

  // The pages: one tab each, the first one active, only its controls shown.
  g.Expect(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0) == 3 && TabText(tabs, 0) == "First" && TabText(tabs, 2) == "Third",
           "the tabs are not the three pages");
  g.Expect(forms.ItemIndex(f, "pcPages") == 0 && SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == 0,
           "the first page is not the active one");
  g.Expect(IsWindowVisible(box) && !IsWindowVisible(slider) && !IsWindowVisible(memo),
           "the controls of pages other than the active one are shown");

  // The user clicks the second tab.
  RECT r{};
  SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
  LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(tabs, WM_LBUTTONUP, 0, at);
  g.Expect(forms.ItemIndex(f, "pcPages") == 1, "a click on the second tab does not make its page the active one");
  g.Expect(!IsWindowVisible(box) && IsWindowVisible(slider), "the click on a tab does not show that page's controls");

  g.Expect(rec.changes == std::vector<std::string>{"pcPages"}, "the click on the tab was not reported once as a change");

  // The user steps the slider with the arrow key: one step, one change.
  rec.changes.clear();
  SendMessageA(slider, WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageA(slider, WM_KEYUP, VK_RIGHT, 0);
  g.Expect(forms.TrackPosition(f, "tbSlider") == 2, "the arrow key did not step the slider from 1 to 2");
  g.Expect(rec.changes == std::vector<std::string>{"tbSlider"}, "the slider's step was not reported once as a change");

  // The active page hidden: its tab goes, the next page comes.
  forms.SetVisible(f, "tsSecond", false);
  g.Expect(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0) == 2 && TabText(tabs, 1) == "Third",
           "a hidden page keeps its tab");
  g.Expect(forms.ItemIndex(f, "pcPages") == 2 && IsWindowVisible(memo) && !IsWindowVisible(slider),
           "hiding the active page does not bring the next one");

  // The memo: several read-only lines, broken where the text breaks.
  LONG style = GetWindowLongA(memo, GWL_STYLE);
  g.Expect((style & ES_MULTILINE) && (style & ES_READONLY), "the memo is not a read-only multi-line edit");
  g.Expect(SendMessageA(memo, EM_GETLINECOUNT, 0, 0) == 2, "the memo does not show its two lines");
  g.Expect(forms.ControlText(f, "mmText") == "Line one\nLine two", "the memo does not give back its text");
  forms.Destroy(f);
}

}  // namespace vplatform
