// f_config: the configuration window (TConfigForm). A page control with the
// pages "Mouse", "Swipes", "Hotspots", "Other Events" and "Preferences": the
// preference controls live on the last three, and one change handler takes
// what the user changes over into the preferences. The editor's event buttons,
// event list and tool palette join the same window (docs/decisions/0013).
#pragma once
#include <memory>
#include <vector>

#include "forms/f_form.h"
#include "platform/types.h"

namespace config {

class TConfigForm {
 public:
  // Made hidden ("Open ConfigForm").
  TConfigForm();
  ~TConfigForm();
  TConfigForm(const TConfigForm&) = delete;
  TConfigForm& operator=(const TConfigForm&) = delete;

  // "Init ConfigForm": placed where FormLeft and FormTop say, or centred on
  // the first monitor when the window would lie outside every monitor there;
  // hidden. Its close box asks ConditionalExit.
  void Initialise();
  // The first call (start-up) sets the controls up and shows the window,
  // unless it starts in the tray (StartMinimized, and not the first run);
  // later calls set them up if needed, show the window and bring it forward.
  void Show();
  void Hide();
  bool IsSetUp() const { return setUp_; }

  forms::TForm& Form() { return *form_; }
  platform::WindowHandle Window() const { return form_->Window(); }

  // The preferences changed elsewhere (the options dialog): the controls
  // show them again.
  void Refill();

 private:
  void SetUpControls();
  void ControlsChanged();
  void ShowEventPages();

  std::unique_ptr<forms::TForm> form_;
  bool setUp_ = false;
  bool filling_ = false;
  bool shownOnce_ = false;
};

// Where the configuration window goes at start-up: (formLeft, formTop) when
// a window of that size there overlaps a monitor, else centred on the first
// monitor (or on the virtual screen when there is no monitor information).
platform::Point StartPosition(platform::Rect windowAtOrigin, int formLeft, int formTop,
                              const std::vector<platform::Rect>& monitors, platform::Rect virtualScreen);

// The window's page control and its pages, for the editor's controls to join.
inline constexpr const char* PageControlName = "pcMain";
inline constexpr const char* MousePage = "tsMouse";
inline constexpr const char* SwipesPage = "tsSwipes";
inline constexpr const char* HotspotsPage = "tsHotspots";
inline constexpr const char* OtherEventsPage = "tsOtherEvents";
inline constexpr const char* PreferencesPage = "tsPreferences";

}  // namespace config
