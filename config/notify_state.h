// NotifyState: the core's small broadcast of its own progress to the
// configuration window and to the edition's hooks on it.
#pragma once

namespace config {

// The state events.
enum StateEvent {
  StateRecentListChanged = 0,  // a recent-profile list changed
  StateFontsCreated = 1,       // the application fonts exist
  StateMenuBuilding = 2,       // the editor builds its main menu
  StateEventListResized = 3,   // the editor's event list was resized
  StateButtonTriggersMade = 4, // triggers for the configuration window's buttons were made
  StateFormsOpen = 5,          // the forms are open
  StateShutdown = 6,           // shutdown begins
  StateWarningMuted = 7,       // "In the future, do not show this message." was ticked
};

// What each event does:
// 1: the bold and small dialog fonts and the menu font take the dialog font's
//    face and height; the hint font grows to 1.2 times its size.
// 2: the editor's "File" menu lists no recent profiles and its "Profiles"
//    menu shows (the editor's menus, when it has them).
// 3: the event list's " Event" header follows the list's first column (the
//    editor's list, when it has one).
// 4: the triggers of the media buttons "Left" (104) and "Right" (106) hold,
//    that of 105 swipes; a code without a trigger is left alone.
// 5: the control window's caption becomes "Orvanta PC Control Form".
// 6: the remote-device library ends.
// 0 and 7: nothing beyond telling the configuration window.
void NotifyState(int code);

}  // namespace config
