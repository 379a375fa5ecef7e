#include "tools/command/t_volume.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TVolumeTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TVolumeTool>();
  auto& to = static_cast<TVolumeTool&>(*copy);
  to.VolumeCommand = VolumeCommand;
  return copy;
}

void TVolumeTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Volume Control");
  KindName = text::Translate("Volume Control");
  ShortCaption = text::Translate("Volume");
  PropertiesCaption = text::Translate("Volume Control Properties");
  HelpName = "Volume";
  IconIndex = resources::tb_Volume;
}

namespace {
// The three commands, each a kind of its own to the presenter.
struct VolumeRow {
  const char* kindName;
  const char* word;
  const char* shortCaption;
  int icon;
};
constexpr VolumeRow VolumeRows[] = {
    {"Increase Volume", "Increase", "Vol Up", resources::tb_Volume_Up},
    {"Decrease Volume", "Decrease", "Vol Down", resources::tb_Volume_Down},
    {"Mute Volume", "Mute", "Vol Mute", resources::tb_Volume_Mute},
};
const VolumeRow& RowOf(int command) { return VolumeRows[command >= 0 && command <= 2 ? command : 0]; }
}  // namespace

void TVolumeTool::ApplySettings() { IconIndex = RowOf(VolumeCommand).icon; }

void TVolumeTool::UpdateDescription() {
  const VolumeRow& row = RowOf(VolumeCommand);
  KindName = text::Translate(row.kindName);
  Description = text::Translate(row.word) + " " + text::Translate("Volume");
  ShortCaption = text::Translate(row.shortCaption);
}

void TVolumeTool::RegisterTexts() {
  for (const VolumeRow& row : VolumeRows) {
    text::Translate(row.kindName);
    text::Translate(row.word);
    text::Translate(row.shortCaption);
  }
  text::Translate("Volume");
}

}  // namespace tools::command
