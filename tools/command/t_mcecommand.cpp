#include "tools/command/t_mcecommand.h"

#include <iterator>

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TMCECommandTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TMCECommandTool>();
  auto& to = static_cast<TMCECommandTool&>(*copy);
  to.Command = Command;
  return copy;
}

void TMCECommandTool::InitDefaults() {
  Instant = true;
  HoldToRun = false;
  EndsActiveTool = true;
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  Description = text::Translate("Windows Command");
  KindName = text::Translate("Windows Command");
  ShortCaption = text::Translate("Windows");
  PropertiesCaption = text::Translate("Windows Command Properties");
  HelpName = "Wincmd";
}

namespace {
// Names, auto-repeat period and icon by command.
struct MceRow {
  const char* name;
  const char* shortCaption;
  int repeatInterval;
  int icon;
};
constexpr MceRow MceRows[] = {
    {"Home", "Home", 0, resources::tb_MCE_Nav_EHome},
    {"OK", "OK", 0, resources::tb_MCE_Nav_OK},
    {"TV", "TV", 0, resources::tb_MCE_Nav_TV},
    {"Guide", "Guide", 0, resources::tb_MCE_Nav_Guide},
    {"Details", "Details", 0, resources::tb_MCE_Nav_Details},
    {"Back", "Back", 0, resources::tb_MCE_Nav_Back},
    {"Up", "Up", 100, resources::tb_MCE_Nav_Up},
    {"Down", "Down", 100, resources::tb_MCE_Nav_Down},
    {"Left", "Left", 100, resources::tb_MCE_Nav_Left},
    {"Right", "Right", 100, resources::tb_MCE_Nav_Right},
    {"Play", "Play", 0, resources::tb_MCE_Transport_Play},
    {"Play-Pause", "Play-Pause", 0, resources::tb_MCE_Transport_PlayPause},
    {"Pause", "Pause", 0, resources::tb_MCE_Transport_Pause},
    {"Stop", "Stop", 0, resources::tb_MCE_Transport_Stop},
    {"Record", "Record", 0, resources::tb_MCE_Transport_Record},
    {"FF", "FF", 0, resources::tb_MCE_Transport_FF},
    {"Rewind", "Rewind", 500, resources::tb_MCE_Transport_Rewind},
    {"Skip", "Skip", 500, resources::tb_MCE_Transport_Skip},
    {"Replay", "Replay", 500, resources::tb_MCE_Transport_Replay},
    {"Volume Up", "Vol Up", 100, resources::tb_MCE_AV_VolumeUp},
    {"Volume Down", "Vol Down", 100, resources::tb_MCE_AV_VolumeDown},
    {"Volume Mute", "Vol Mute", 0, resources::tb_MCE_AV_Mute},
    {"Channel Up", "Ch Up", 1000, resources::tb_MCE_AV_ChannelUp},
    {"Channel Down", "Ch Down", 1000, resources::tb_MCE_AV_ChannelDown},
    {"DVD Menu", "DVD Menu", 0, resources::tb_MCE_AV_DVDMenu},
    {"Standby", "Standby", 0, resources::tb_MCE_AV_Standby},
    {"My TV", "My TV", 0, resources::tb_MCE_MY_TV},
    {"My Music", "My Music", 0, resources::tb_MCE_MY_Music},
    {"My Recorded TV", "My Rec TV", 0, resources::tb_MCE_MY_RecordedTV},
    {"My Pictures", "My Pics", 0, resources::tb_MCE_MY_Pictures},
    {"My Videos", "My Videos", 0, resources::tb_MCE_MY_Videos},
};
constexpr int HighestCommand = static_cast<int>(std::size(MceRows)) - 1;
const MceRow& RowOf(int command) { return MceRows[command <= HighestCommand ? command : 0]; }
}  // namespace

void TMCECommandTool::ApplySettings() {
  RepeatInterval = RowOf(Command).repeatInterval;
  IconIndex = RowOf(Command).icon;
}

void TMCECommandTool::UpdateDescription() {
  Description = KindName = text::Translate(RowOf(Command).name);
  ShortCaption = text::Translate(RowOf(Command).shortCaption);
}

void TMCECommandTool::RegisterTexts() {
  for (const MceRow& row : MceRows) {
    text::Translate(row.name);
    text::Translate(row.shortCaption);
  }
}

}  // namespace tools::command
