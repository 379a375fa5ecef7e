#include "tools/command/t_help.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr THelpTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<THelpTool>();
  return copy;
}

void THelpTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Help");
  KindName = text::Translate("Help");
  ShortCaption = text::Translate("Help");
  HelpName = "Help";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  IconIndex = resources::tb_Help;
}

}  // namespace tools::command
