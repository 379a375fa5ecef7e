// The config room's state: the configuration window, whether there are tips
// to show, and the program's host. One object per program
// (base/program_state.h).
#pragma once
#include <memory>

#include "config/config_host.h"
#include "config/f_config.h"

namespace base {
class ProgramSteps;
}

namespace config {

struct ConfigState {
  ConfigState();
  ~ConfigState();
  ConfigState(const ConfigState&) = delete;
  ConfigState& operator=(const ConfigState&) = delete;

  std::unique_ptr<TConfigForm> configForm;
  bool TipsFileExists = false;  // the tips window and its menu item are there
  ConfigHost* host = nullptr;
};

ConfigState& State();
// The program's host; aborts when the program has not set one.
ConfigHost& Host();
// The configuration window, or null before "Open ConfigForm" and after
// "Close Forms".
TConfigForm* ConfigForm();

// The room's work in the program's steps: state event 1 once the fonts exist
// ("Translation Handling"); the hints and whether the tips file exists
// ("Load Preferences"); the configuration window made, placed and shown
// ("Open ConfigForm", "Init ConfigForm", "Show ConfigForm"); the tips at
// start-up ("Show Tips"); state event 6 ("Terminate Remote"); the window
// freed ("Close Forms").
void RegisterSteps(base::ProgramSteps& steps);

// The translation harvest: the options dialog and the tips window open and
// close in turn, so that their texts pass through the translator.
void ShowFormsForHarvest();

}  // namespace config
