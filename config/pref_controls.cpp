#include "config/pref_controls.h"

#include <algorithm>
#include <cstdio>

#include "text/A_translate.h"

namespace config {

using platform::ControlKind;
using session::TPreferences;

std::string BorderLabelText(int size) {
  return std::to_string(size) + " " + text::Translate(size < 2 ? "pixel" : "pixels");
}

std::string DelayLabelText(int position, bool singular) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.5g", position * DelayStepMs / 1000.0);
  return std::string(seconds) + " " + text::Translate(singular && position < 2 ? "second" : "seconds");
}

int DelayPosition(int holdTimeMs) { return std::clamp(holdTimeMs, 0, DelayPositions * DelayStepMs) / DelayStepMs; }

std::vector<std::string> MonitorItems(int monitorCount) {
  std::vector<std::string> items{text::Translate("All Monitors")};
  for (int i = 0; i < monitorCount; ++i)
    items.push_back(text::Translate("Monitor") + " " + std::to_string(i) +
                    (i == 0 ? " (" + text::Translate("Primary") + ")" : std::string()));
  return items;
}

namespace rows {
namespace {
template <bool TPreferences::*F>
int Shown(const TPreferences& p) {
  return p.*F ? 1 : 0;
}
template <bool TPreferences::*F>
void Take(TPreferences& p, int v) {
  p.*F = v != 0;
}
template <bool TPreferences::*F>
constexpr PrefControl Box(const char* name) {
  return {name, ControlKind::CheckBox, Shown<F>, Take<F>};
}
}  // namespace

using P = TPreferences;
const PrefControl SwivoMouse{"cbSwivoMouse", ControlKind::CheckBox, Shown<&P::SwivoMouseEnabled>,
                             [](P& p, int v) {
                               p.SwivoMouseEnabled = v != 0;
                               p.DeviceButtonsEnabled = p.SwivoRemoteEnabled || p.SwivoMouseEnabled;
                             }};
const PrefControl Gestures{"cbGestures", ControlKind::CheckBox,
                           [](const P& p) { return p.RGesturesEnabled || p.ShakeGesturesEnabled ? 1 : 0; },
                           [](P& p, int v) { p.RGesturesEnabled = p.ShakeGesturesEnabled = v != 0; }};
const PrefControl Hotspots = Box<&P::HotspotsEnabled>("cbHotspots");
const PrefControl OtherEvents{
    "cbOtherEvents", ControlKind::CheckBox,
    [](const P& p) { return p.KeystrokesEnabled || p.ScheduledEnabled || p.PowerpointEnabled ? 1 : 0; },
    [](P& p, int v) { p.KeystrokesEnabled = p.ScheduledEnabled = p.PowerpointEnabled = v != 0; }};
const PrefControl Monitors{"cbMonitors", ControlKind::ComboBox, [](const P& p) { return p.MonitorNum; },
                           [](P& p, int v) {
                             if (v >= 0) p.MonitorNum = v;
                           }};
const PrefControl StartMinimized = Box<&P::StartMinimized>("cbStartMinimized");
const PrefControl AutoConfigure = Box<&P::AutoConfigure>("cbAutoConfigure");
const PrefControl ShowHints = Box<&P::ShowHints>("cbShowHints");
const PrefControl ShowToolPalette = Box<&P::ShowToolPalette>("cbShowToolPalette");
const PrefControl ShowMCETools = Box<&P::ShowMCETools>("cbShowMCETools");
const PrefControl TraybarApp = Box<&P::TrayIcon>("cbTraybarApp");
const PrefControl GestureTrail = Box<&P::GestureTrail>("cbGestureTrail");
const PrefControl ShakeSensitivity{"tbShakeSensitivity", ControlKind::TrackBar,
                                   [](const P& p) { return std::clamp(p.ShakeSensitivity, 0, 10); },
                                   [](P& p, int v) { p.ShakeSensitivity = v; }};
const PrefControl Border{"tbBorder", ControlKind::TrackBar,
                         [](const P& p) { return std::clamp(p.HotspotCornerSize, 1, 50); },
                         [](P& p, int v) { p.HotspotCornerSize = v; }};
const PrefControl Delay{"tbDelay", ControlKind::TrackBar, [](const P& p) { return DelayPosition(p.HotspotHoldTime); },
                        [](P& p, int v) { p.HotspotHoldTime = v * DelayStepMs; }};
}  // namespace rows

PrefControl Renamed(const PrefControl& row, const char* name) {
  PrefControl r = row;
  r.name = name;
  return r;
}

namespace {

int ValueOf(const forms::TForm& form, const PrefControl& c) {
  switch (c.kind) {
    case ControlKind::CheckBox:
      return form.Checked(c.name) ? 1 : 0;
    case ControlKind::ComboBox:
      return form.ItemIndex(c.name);
    default:
      return form.TrackPosition(c.name);
  }
}

}  // namespace

void FillControls(forms::TForm& form, const std::vector<PrefControl>& table) {
  const TPreferences& prefs = session::Prefs();
  for (const PrefControl& c : table) {
    int v = c.shown(prefs);
    if (c.kind == ControlKind::CheckBox)
      form.SetChecked(c.name, v != 0);
    else if (c.kind == ControlKind::ComboBox)
      form.SetItemIndex(c.name, v);
    else
      form.SetTrackPosition(c.name, v);
  }
}

bool TakeOverControls(const forms::TForm& form, const std::vector<PrefControl>& table) {
  TPreferences& prefs = session::Prefs();
  bool changed = false;
  for (const PrefControl& c : table) {
    int v = ValueOf(form, c);
    if (v == c.shown(prefs)) continue;
    c.take(prefs, v);
    changed = true;
  }
  return changed;
}

void FollowSliders(forms::TForm& form, bool singularDelay) {
  form.SetText("BorderLabel", BorderLabelText(form.TrackPosition("tbBorder")));
  form.SetText("DelayLabel", DelayLabelText(form.TrackPosition("tbDelay"), singularDelay));
}

}  // namespace config
