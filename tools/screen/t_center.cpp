#include "tools/screen/t_center.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TCenterTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TCenterTool>();
  return copy;
}

void TCenterTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Center Cursor");
  KindName = text::Translate("Center Cursor");
  ShortCaption = text::Translate("Cursor");
  HelpName = "Cursor";
  Configurable = false;
  IconIndex = resources::tb_Center;
}

}  // namespace tools::screen
