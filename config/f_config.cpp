#include "config/f_config.h"

#include <algorithm>

#include "config/config_exits.h"
#include "config/config_state.h"
#include "config/form_parts.h"
#include "config/pref_controls.h"
#include "platform/platform.h"
#include "session/A_prefs.h"
#include "session/program_window.h"
#include "session/screen_metrics.h"
#include "tool/tool_state.h"

namespace config {
namespace {

using platform::ControlKind;
using parts::Control;

constexpr int Width = 456, Height = 340;

// The controls that hold preferences, and what each holds.
const std::vector<PrefControl>& Table() {
  static const std::vector<PrefControl> table = {
      rows::SwivoMouse,      rows::Gestures,       rows::Hotspots,     rows::OtherEvents,
      rows::Monitors,        rows::StartMinimized, rows::AutoConfigure, rows::ShowHints,
      rows::ShowToolPalette, rows::ShowMCETools,   rows::TraybarApp,   rows::GestureTrail,
      rows::ShakeSensitivity, rows::Border,        rows::Delay};
  return table;
}

// Each event box shows or hides the page of its events.
struct EventPage {
  const char* box;
  const char* page;
};
constexpr EventPage EventPages[] = {{"cbSwivoMouse", MousePage},
                                    {"cbGestures", SwipesPage},
                                    {"cbHotspots", HotspotsPage},
                                    {"cbOtherEvents", OtherEventsPage}};

platform::FormSpec ConfigFormSpec() {
  platform::FormSpec s;
  s.className = "TConfigForm";
  s.name = "ConfigForm";
  s.caption = "Orvanta Nimbra";
  s.clientWidth = Width;
  s.clientHeight = Height;
  s.dialog = false;
  auto add = [&](platform::ControlSpec c) { s.controls.push_back(std::move(c)); };
  auto box = [&](const char* name, const char* caption, int y, const char* page, int left = 24, int right = 432) {
    add(Control(ControlKind::CheckBox, name, caption, {left, y, right, y + 17}, page));
  };
  add(parts::Pages(PageControlName, {4, 4, Width - 4, Height - 4}));
  add(parts::Page(MousePage, "Mouse", PageControlName));
  add(parts::Page(SwipesPage, "Swipes", PageControlName));
  add(parts::Page(HotspotsPage, "Hotspots", PageControlName));
  add(parts::Page(OtherEventsPage, "Other Events", PageControlName));
  add(parts::Page(PreferencesPage, "Preferences", PageControlName));

  // Swipes: the editor's swipe and shake buttons take the upper part.
  box("cbGestureTrail", "Display Swipe", 250, SwipesPage, 16, 200);
  add(Control(ControlKind::Label, "lblShakeSensitivity", "Shake Sensitivity", {16, 284, 140, 300}, SwipesPage));
  add(parts::Slider("tbShakeSensitivity", 0, 10, {140, 278, 330, 306}, SwipesPage));
  // The tutorial plays through the maker's own library, which this build
  // does not have: the button stays hidden.
  auto tutorial = parts::Button("Button1", "Play Orvanta Tutorial", {240, 246, 440, 271});
  tutorial.parent = SwipesPage;
  tutorial.visible = false;
  add(tutorial);

  // Hotspots: the editor's corner and edge buttons take the upper part.
  add(Control(ControlKind::Label, "lblBorder", "Corner Size", {16, 254, 100, 270}, HotspotsPage));
  add(parts::Slider("tbBorder", 1, 50, {100, 248, 340, 276}, HotspotsPage));
  add(Control(ControlKind::Label, "BorderLabel", "", {344, 254, 444, 270}, HotspotsPage));
  add(Control(ControlKind::Label, "lblDelay", "Delay", {16, 292, 100, 308}, HotspotsPage));
  add(parts::Slider("tbDelay", 0, DelayPositions, {100, 286, 340, 314}, HotspotsPage));
  add(Control(ControlKind::Label, "DelayLabel", "", {344, 292, 444, 308}, HotspotsPage));

  // Preferences.
  add(Control(ControlKind::GroupBox, "gbEnabledEvents", "Enabled Events", {12, 34, 218, 150}, PreferencesPage));
  box("cbSwivoMouse", "Mouse", 54, PreferencesPage, 24, 210);
  box("cbGestures", "Swipes", 78, PreferencesPage, 24, 210);
  box("cbHotspots", "Hotspots", 102, PreferencesPage, 24, 210);
  box("cbOtherEvents", "Other Events", 126, PreferencesPage, 24, 210);
  add(Control(ControlKind::GroupBox, "gbDisplayTools", "Display Tools on", {226, 34, 444, 92}, PreferencesPage));
  auto monitors = Control(ControlKind::ComboBox, "cbMonitors", "", {238, 58, 432, 80}, PreferencesPage);
  monitors.fixedItems = true;  // made translated, with the monitors' numbers
  add(monitors);
  add(Control(ControlKind::GroupBox, "gbGlobal", "Global", {12, 158, 444, 328}, PreferencesPage));
  box("cbStartMinimized", "Start Minimized", 178, PreferencesPage);
  box("cbAutoConfigure", "Automatically Edit Properties of new tools", 202, PreferencesPage);
  box("cbShowHints", "Show Tool Tips", 226, PreferencesPage);
  box("cbShowToolPalette", "Show Tool Palette", 250, PreferencesPage);
  box("cbShowMCETools", "Show Media Center Tools", 274, PreferencesPage);
  box("cbTraybarApp", "Traybar application", 298, PreferencesPage);
  s.Control("cbTraybarApp")->visible = false;
  return s;
}

}  // namespace

TConfigForm::TConfigForm() : form_(std::make_unique<forms::TForm>(ConfigFormSpec())) {
  auto changed = [this] { ControlsChanged(); };
  for (const PrefControl& c : Table()) {
    if (c.kind == ControlKind::CheckBox)
      form_->OnClick(c.name, changed);
    else
      form_->OnChange(c.name, changed);
  }
  form_->OnChange(PageControlName, changed);
  form_->OnClose([] { ConditionalExit(); });
}

TConfigForm::~TConfigForm() = default;

platform::Point StartPosition(platform::Rect windowAtOrigin, int formLeft, int formTop,
                              const std::vector<platform::Rect>& monitors, platform::Rect virtualScreen) {
  const int w = windowAtOrigin.Width(), h = windowAtOrigin.Height();
  // Stored positions far outside the 32-bit screen space (2147483647, not
  // set) must not wrap when the size is added.
  auto overlaps = [&](const platform::Rect& m) {
    long long l = formLeft, t = formTop;
    return l < m.right && l + w > m.left && t < m.bottom && t + h > m.top;
  };
  if (std::any_of(monitors.begin(), monitors.end(), overlaps)) return {formLeft, formTop};
  platform::Rect first = monitors.empty() ? virtualScreen : monitors.front();
  return {first.left + (first.Width() - w) / 2, first.top + (first.Height() - h) / 2};
}

void TConfigForm::Initialise() {
  auto& screen = platform::os().screen();
  std::vector<platform::Rect> monitors;
  for (int i = 0; i < screen.MonitorCount(); ++i) monitors.push_back(screen.MonitorBounds(i));
  platform::Rect r = form_->WindowRect();
  platform::Rect atOrigin{0, 0, r.Width(), r.Height()};
  const session::TPreferences& prefs = session::Prefs();
  form_->MoveTo(StartPosition(atOrigin, prefs.FormLeft, prefs.FormTop, monitors, screen.VirtualScreen()));
  form_->Hide();
}

void TConfigForm::Show() {
  if (!setUp_) SetUpControls();
  const session::TPreferences& prefs = session::Prefs();
  bool first = !shownOnce_;
  shownOnce_ = true;
  // At start-up a window that starts minimized waits in the tray, unless
  // this is the first run, when the user has yet to find it.
  if (first && prefs.StartMinimized && !prefs.FirstExecution) return;
  form_->Show();
  if (!first) session::ForceForeground(Window());
}

void TConfigForm::Hide() { form_->Hide(); }

void TConfigForm::SetUpControls() {
  session::TPreferences& prefs = session::Prefs();
  prefs.DeviceButtonsEnabled = prefs.SwivoRemoteEnabled || prefs.SwivoMouseEnabled;
  Refill();
  setUp_ = true;
}

void TConfigForm::Refill() {
  filling_ = true;
  int monitors = platform::os().screen().MonitorCount();
  form_->SetItems("cbMonitors", MonitorItems(std::max(0, monitors)));
  form_->SetEnabled("cbMonitors", monitors > 0);
  FillControls(*form_, Table());
  FollowSliders(*form_, true);
  ShowEventPages();
  filling_ = false;
}

void TConfigForm::ShowEventPages() {
  for (const EventPage& p : EventPages) form_->SetVisible(p.page, form_->Checked(p.box));
}

// Bound to the page switch and to every preference control.
void TConfigForm::ControlsChanged() {
  FollowSliders(*form_, true);
  if (!setUp_ || filling_) return;
  session::TPreferences& prefs = session::Prefs();
  bool palette = prefs.ShowToolPalette, mediaCenter = prefs.ShowMCETools;
  TakeOverControls(*form_, Table());
  ShowEventPages();
  session::MeasureScreens();
  forms::ApplyShowHints();
  tool::Host().UpdateHookState(tool::HookRefresh);
  if (palette != prefs.ShowToolPalette || mediaCenter != prefs.ShowMCETools) Host().ToolPaletteChanged();
}

}  // namespace config
