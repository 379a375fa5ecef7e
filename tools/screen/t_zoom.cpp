#include "tools/screen/t_zoom.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TZoomTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TZoomTool>();
  return copy;
}

void TZoomTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Zoom");
  KindName = text::Translate("Zoom");
  ShortCaption = text::Translate("Zoom");
  PropertiesCaption = text::Translate("Zoom Properties");
  HelpName = "Zoom";
  UsesToolWindow = true;
  CloseMode = 1;
  CursorId = 5;
  WarnsVideoFreeze = true;
  MenuIconIndex = resources::tb_Zoom;
  IconIndex = resources::tb_Zoom2x;
}

}  // namespace tools::screen
