#include "config/f_tips.h"

#include "config/config_state.h"
#include "config/form_parts.h"
#include "platform/platform.h"
#include "session/A_prefs.h"
#include "session/screen_metrics.h"
#include "text/tips.h"

namespace config {
namespace {

using platform::ControlKind;
using parts::Control;

constexpr int Width = 400, Height = 212;

platform::FormSpec TipsFormSpec() {
  platform::FormSpec s;
  s.className = "TTipsForm";
  s.name = "TipsForm";
  s.caption = "Tip of the Day";
  s.clientWidth = Width;
  s.clientHeight = Height;
  auto heading = Control(ControlKind::Label, "lblHeading", "Did you know...", {16, 10, 384, 34});
  heading.bold = true;
  heading.fontSize = 12;
  s.controls.push_back(heading);
  auto tip = Control(ControlKind::Memo, "mmTip", "", {16, 40, 384, 160});
  tip.fontSize = 9;
  s.controls.push_back(tip);
  s.controls.push_back(Control(ControlKind::CheckBox, "cbTips", "Show tips on startup", {16, 178, 210, 195}));
  s.controls.push_back(parts::Button("btnNextTip", "Next Tip", {226, 174, 301, 199}));
  auto close = parts::Button("btnClose", "Close", {309, 174, 384, 199}, platform::modal::Ok);
  close.isDefault = true;
  close.isCancel = true;
  s.controls.push_back(close);
  return s;
}

}  // namespace

// The tips are shown as the file has them, never translated.
TTipsForm::TTipsForm(std::vector<std::string> tips)
    : tips_(std::move(tips)), form_(std::make_unique<forms::TForm>(TipsFormSpec(), std::initializer_list<std::string_view>{"mmTip"})) {
  form_->OnClick("btnNextTip", [this] { NextTip(); });
}

void TTipsForm::NextTip() {
  int& next = session::Prefs().NextTipNum;
  int shown = text::TipIndexFor(next, tips_.size());
  if (shown < 0) return;
  form_->SetText("mmTip", tips_[static_cast<std::size_t>(shown)]);
  next = shown + 1;
}

void TTipsForm::ShowModal() {
  form_->SetChecked("cbTips", session::Prefs().ShowTips);
  NextTip();
  auto& w = platform::os().windows();
  TConfigForm* window = ConfigForm();
  if (window && w.IsVisible(window->Window())) {
    platform::Rect r = w.Bounds(window->Window());
    form_->CentreOn({r.left + r.Width() / 2, r.top + r.Height() / 2});
  } else {
    form_->CentreOn(session::Screens().ToolAreaCenter);
  }
  form_->ShowModal();
  session::Prefs().ShowTips = form_->Checked("cbTips");
}

void ShowTips() {
  std::vector<std::string> tips = text::ReadTips();
  if (tips.empty()) return;
  TTipsForm window(std::move(tips));
  window.ShowModal();
}

}  // namespace config
