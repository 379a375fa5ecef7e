// f_options: the options dialog (TOptionsForm, "Options"): the global
// preferences on the pages "General", "Gestures", "Hotspots" and "Multiple
// Monitors", taken over on OK.
#pragma once
#include <memory>

#include "forms/f_form.h"

namespace config {

class TOptionsForm {
 public:
  // Made with the controls showing the preferences; above every window while
  // a tool runs.
  TOptionsForm();
  // Modal. On OK the controls the user changed go into the preferences, the
  // screens are measured again, the hooks refreshed and the hints applied.
  int ShowModal();
  forms::TForm& Form() { return *form_; }

 private:
  std::unique_ptr<forms::TForm> form_;
};

// The editor's "Preferences" command: the dialog with the hooks told a dialog
// is open. True when it was closed with OK.
bool ShowOptionsDialog();

}  // namespace config
