#include "tools/command/t_mediacommand.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TMediaCommandTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TMediaCommandTool>();
  auto& to = static_cast<TMediaCommandTool&>(*copy);
  to.Command = Command;
  return copy;
}

void TMediaCommandTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  AllowedEvents[6] = false;  // keystroke events 3100..3867
  Description = text::Translate("Media Command");
  KindName = text::Translate("Media Command");
  ShortCaption = text::Translate("Media");
  PropertiesCaption = text::Translate("Media Command Properties");
}

namespace {
struct MediaRow {
  const char* name;
  const char* shortCaption;
  const char* helpName;
  int icon;
};
constexpr MediaRow MediaRows[] = {
    {"Play-Pause", "Play", "MediaPlayPause", resources::tb_MEDIA_Play_Pause},
    {"Next Track", "Next", "MediaNextTrack", resources::tb_MEDIA_Next_Track},
    {"Prev Track", "Prev", "MediaPrevTrack", resources::tb_MEDIA_Prev_Track},
    {"Stop", "Stop", "MediaStop", resources::tb_MEDIA_Stop},
    {"Play CD", "Play CD", "MediaPlayCD", resources::tb_CDPlayer_Play},
    {"Play Sound", "Play Sound", "MediaPlayFile", resources::tb_Sound},
};
constexpr int PlaySoundRow = 5;
const MediaRow& RowOf(int command) { return MediaRows[command <= PlaySoundRow ? command : 0]; }
}  // namespace

void TMediaCommandTool::ApplySettings() {
  HelpName = RowOf(Command).helpName;
  IconIndex = RowOf(Command).icon;
  Configurable = Command == PlaySoundRow;
}

void TMediaCommandTool::UpdateDescription() {
  Description = KindName = text::Translate(RowOf(Command).name);
  ShortCaption = text::Translate(RowOf(Command).shortCaption);
}

void TMediaCommandTool::RegisterTexts() {
  for (const MediaRow& row : MediaRows) {
    text::Translate(row.name);
    text::Translate(row.shortCaption);
  }
}

}  // namespace tools::command
