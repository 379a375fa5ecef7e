#include "config/notify_state.h"

#include <string>

#include "config/config_state.h"
#include "platform/platform.h"
#include "session/session_state.h"
#include "text/A_fonts.h"
#include "triggers/a_trigger.h"

namespace config {
namespace {

// Device-button modes of a trigger (the input intake's): 1 swipe, 2 hold.
constexpr int ButtonSwipe = 1, ButtonHold = 2;
// The remote's media buttons "Left" and "Right", and the one between them.
constexpr int MediaLeft = 104, MediaMiddle = 105, MediaRight = 106;

void SetButtonMode(int code, int mode) {
  if (triggers::TTrigger* t = triggers::TriggerAt(code)) t->ButtonMode = mode;
}

void Note(const std::string& what) { platform::os().diagnostics().Note("state", what); }

}  // namespace

void NotifyState(int code) {
  // The configuration window's own parts (the editor's menus, list and
  // buttons) hear of the events below; the preference controls need none.
  Note("event " + std::to_string(code));
  switch (code) {
    case StateFontsCreated:
      text::AlignFontsWithDialogFont();
      break;
    case StateMenuBuilding:
    case StateEventListResized:
      // They act on the editor's menu bar and event list, which join the
      // configuration window with the editor.
      Note("event " + std::to_string(code) + " no handler");
      break;
    case StateButtonTriggersMade:
      SetButtonMode(MediaLeft, ButtonHold);
      SetButtonMode(MediaRight, ButtonHold);
      SetButtonMode(MediaMiddle, ButtonSwipe);
      break;
    case StateFormsOpen:
      platform::os().windows().SetCaption(session::State().ControlWindowHandle, "Orvanta PC Control Form");
      break;
    case StateShutdown:
      Host().TerminateRemote();
      break;
    default:
      break;
  }
}

}  // namespace config
