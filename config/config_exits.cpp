#include "config/config_exits.h"

#include "config/config_state.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "session/A_prefs.h"
#include "session/program_window.h"
#include "shared/event_codes.h"

namespace config {

bool SavePreferences() {
  profile::NoteRecentProfile(profile::State().ProfilePath);
  bool saved = session::SavePreferences(profile::ConfigFileNameForSave());
  if (!saved) platform::os().diagnostics().Note("preferences", "cannot write " + session::PreferencesPath() + "; the old file is kept");
  return saved;
}

void ConditionalExit() {
  if (session::Prefs().TrayIcon) {
    if (TConfigForm* f = ConfigForm()) f->Hide();
    return;
  }
  UnConditionalExit();
}

void UnConditionalExit() {
  if (!profile::SaveWithMode(4)) return;
  SavePreferences();
  session::PostCommand(shared::CmdClose, 0);
}

void ShutdownExit() {
  SavePreferences();
  profile::SaveWithMode(2);
}

}  // namespace config
