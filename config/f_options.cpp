#include "config/f_options.h"

#include "config/config_state.h"
#include "config/form_parts.h"
#include "config/pref_controls.h"
#include "forms/forms_state.h"
#include "platform/platform.h"
#include "session/screen_metrics.h"
#include "tool/tool_state.h"

namespace config {
namespace {

using platform::ControlKind;
using parts::Control;

constexpr int Width = 360, Height = 252;

const std::vector<PrefControl>& Table() {
  static const std::vector<PrefControl> table = {
      Renamed(rows::TraybarApp, "TraybarApp"),   Renamed(rows::StartMinimized, "StartMinimized"),
      Renamed(rows::AutoConfigure, "AutoConfigure"), Renamed(rows::ShowHints, "ShowHints"),
      rows::GestureTrail, rows::Border, rows::Delay, rows::Monitors};
  return table;
}

platform::FormSpec OptionsFormSpec() {
  platform::FormSpec s;
  s.className = "TOptionsForm";
  s.name = "OptionsForm";
  s.caption = "Options";
  s.clientWidth = Width;
  s.clientHeight = Height;
  // While a tool runs, the dialog must not go behind its window.
  s.stayOnTop = tool::ActiveTool() != nullptr;
  auto add = [&](platform::ControlSpec c) { s.controls.push_back(std::move(c)); };
  auto box = [&](const char* name, const char* caption, int y, const char* page) {
    add(Control(ControlKind::CheckBox, name, caption, {20, y, 340, y + 17}, page));
  };
  add(parts::Pages("pcOptions", {8, 8, Width - 8, Height - 44}));
  add(parts::Page("tsGeneral", "General", "pcOptions"));
  add(parts::Page("tsGestures", "Gestures", "pcOptions"));
  add(parts::Page("tsHotspots", "Hotspots", "pcOptions"));
  add(parts::Page("tsMonitors", "Multiple Monitors", "pcOptions"));
  box("TraybarApp", "Traybar application", 44, "tsGeneral");
  box("StartMinimized", "Start Minimized", 68, "tsGeneral");
  box("AutoConfigure", "Automatically Edit Properties of new tools", 92, "tsGeneral");
  box("ShowHints", "Show Tool Tips", 116, "tsGeneral");
  box("cbGestureTrail", "Show gesture trail", 44, "tsGestures");
  add(Control(ControlKind::Label, "lblBorder", "Corner Size", {20, 52, 100, 68}, "tsHotspots"));
  add(parts::Slider("tbBorder", 1, 50, {100, 46, 260, 74}, "tsHotspots"));
  add(Control(ControlKind::Label, "BorderLabel", "", {264, 52, 344, 68}, "tsHotspots"));
  add(Control(ControlKind::Label, "lblDelay", "Delay", {20, 100, 100, 116}, "tsHotspots"));
  add(parts::Slider("tbDelay", 0, DelayPositions, {100, 94, 260, 122}, "tsHotspots"));
  add(Control(ControlKind::Label, "DelayLabel", "", {264, 100, 344, 116}, "tsHotspots"));
  add(Control(ControlKind::GroupBox, "gbDisplayTools", "Display Tools on", {20, 42, 340, 100}, "tsMonitors"));
  auto monitors = Control(ControlKind::ComboBox, "cbMonitors", "", {32, 66, 328, 88}, "tsMonitors");
  monitors.fixedItems = true;  // made translated, with the monitors' numbers
  add(monitors);
  const int y = Height - 33;
  auto ok = parts::Button("btnOK", "OK", {106, y, 181, y + 25}, platform::modal::Ok);
  ok.isDefault = true;
  add(ok);
  auto cancel = parts::Button("btnCancel", "Cancel", {189, y, 264, y + 25}, platform::modal::Cancel);
  cancel.isCancel = true;
  add(cancel);
  add(parts::Button("btnHelp", "Help", {272, y, 347, y + 25}));
  return s;
}

}  // namespace

TOptionsForm::TOptionsForm() : form_(std::make_unique<forms::TForm>(OptionsFormSpec())) {
  int monitors = platform::os().screen().MonitorCount();
  form_->SetItems("cbMonitors", MonitorItems(std::max(0, monitors)));
  form_->SetEnabled("cbMonitors", monitors > 0);
  FillControls(*form_, Table());
  FollowSliders(*form_, false);
  for (const char* slider : {"tbBorder", "tbDelay"}) form_->OnChange(slider, [this] { FollowSliders(*form_, false); });
  form_->OnClick("btnHelp", [] { forms::Host().HelpRequested(); });
}

int TOptionsForm::ShowModal() {
  form_->CentreOn(session::Screens().ToolAreaCenter);
  int result = form_->ShowModal();
  if (result != platform::modal::Ok) return result;
  TakeOverControls(*form_, Table());
  session::MeasureScreens();
  tool::Host().UpdateHookState(tool::HookRefresh);
  forms::ApplyShowHints();
  // The configuration window shows what the dialog changed.
  if (TConfigForm* window = ConfigForm(); window && window->IsSetUp()) window->Refill();
  return result;
}

bool ShowOptionsDialog() {
  tool::Host().UpdateHookState(tool::HookDialogOpen);
  TOptionsForm dialog;
  int result = dialog.ShowModal();
  tool::Host().UpdateHookState(tool::HookDialogClosed);
  return result == platform::modal::Ok;
}

}  // namespace config
