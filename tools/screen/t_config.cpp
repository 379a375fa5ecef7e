#include "tools/screen/t_config.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TConfigTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TConfigTool>();
  return copy;
}

void TConfigTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Display Configuration");
  KindName = text::Translate("Display Configuration");
  ShortCaption = text::Translate("Config");
  HelpName = "DspConfig";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  HideEditor = false;
  CloseMode = 0;
  IconIndex = resources::tb_Configure;
}

}  // namespace tools::screen
