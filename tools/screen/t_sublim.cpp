#include "tools/screen/t_sublim.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TSublimTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TSublimTool>();
  return copy;
}

void TSublimTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Subliminal Message");
  KindName = text::Translate("Subliminal Message");
  ShortCaption = text::Translate("Sub. Msg");
  PropertiesCaption = text::Translate("Subliminal Message Properties");
  HelpName = "Sublim";
  UsesToolWindow = false;
  CursorId = 15;
  IconIndex = resources::tb_Sublim;
}

}  // namespace tools::screen
