// When the preferences are written, and the ways out of the program through
// the configuration window.
#pragma once

namespace config {

// Config.ini written whole, the current profile noted among the recent ones
// first. False when the file could not be written: the old one is kept, and
// the program's diagnostics say so.
bool SavePreferences();
// The configuration window's close box: in tray mode the window only hides;
// otherwise the program ends (UnConditionalExit).
void ConditionalExit();
// The profile saved (asking when it has changes; a cancelled save keeps the
// program running), the preferences saved, and the program told to end.
void UnConditionalExit();
// Windows ends the log-on: the preferences, then the profile silently.
void ShutdownExit();

}  // namespace config
