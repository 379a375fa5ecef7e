#include "tools/command/t_sound.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TSoundTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TSoundTool>();
  return copy;
}

void TSoundTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = false;
  Description = text::Translate("Play Sound");
  KindName = text::Translate("Play Sound");
  ShortCaption = text::Translate("Music");
  HelpName = "Sound";
  IconIndex = resources::tb_Sound;
}

}  // namespace tools::command
