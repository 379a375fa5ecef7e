// The preference controls shared by the configuration window and the options
// dialog: one table row per control says what it shows of the preferences and
// how a change the user made is taken over, and the texts of the labels that
// follow the sliders and of the monitor list.
#pragma once
#include <string>
#include <vector>

#include "forms/f_form.h"
#include "platform/forms.h"
#include "session/A_prefs.h"

namespace config {

// The hotspot delay slider: 0..20 steps of 250 ms, 0 to 5000 ms.
inline constexpr int DelayStepMs = 250;
inline constexpr int DelayPositions = 20;

// "1 pixel", "2 pixels": singular below 2.
std::string BorderLabelText(int size);
// The delay in seconds (general format, up to five digits) and "seconds";
// `singular` says "second" for positions below 2, as the configuration
// window does ("0.25 second").
std::string DelayLabelText(int position, bool singular);
// The slider position of a hold time: limited to 0..5000 ms, then in steps.
int DelayPosition(int holdTimeMs);
// "All Monitors", then "Monitor N" from 0, the first (primary) one marked
// " (Primary)"; translated.
std::vector<std::string> MonitorItems(int monitorCount);

// One preference control. `shown` is what the control shows for the
// preferences (a check box 0 or 1, a list its item, a slider its position);
// `take` puts a value the user chose into the preferences.
struct PrefControl {
  const char* name;
  platform::ControlKind kind;
  int (*shown)(const session::TPreferences&);
  void (*take)(session::TPreferences&, int value);
};

// The rows, by the component names the configuration window gives them.
namespace rows {
extern const PrefControl SwivoMouse, Gestures, Hotspots, OtherEvents, Monitors, StartMinimized, AutoConfigure,
    ShowHints, ShowToolPalette, ShowMCETools, TraybarApp, GestureTrail, ShakeSensitivity, Border, Delay;
}

// A row under another component name (the options dialog's "StartMinimized").
PrefControl Renamed(const PrefControl& row, const char* name);

// Sets every control of the table to what the preferences say.
void FillControls(forms::TForm& form, const std::vector<PrefControl>& table);
// Takes over every control whose value differs from what the preferences
// say, so that a control the user left alone never changes a preference it
// cannot show exactly (a hold time between two slider steps, one of two
// switches behind one box). Returns whether anything changed.
bool TakeOverControls(const forms::TForm& form, const std::vector<PrefControl>& table);

// The labels beside the corner-size and delay sliders, from their positions.
void FollowSliders(forms::TForm& form, bool singularDelay);

}  // namespace config
