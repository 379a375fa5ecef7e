#include "tools/screen/t_blank.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TBlankTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TBlankTool>();
  return copy;
}

void TBlankTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Hide and Reveal");
  KindName = text::Translate("Hide and Reveal");
  ShortCaption = text::Translate("Reveal");
  PropertiesCaption = text::Translate("Hide and Reveal Properties");
  HelpName = "HideR";
  HasOwnIcon = true;
  UsesToolWindow = true;
  CloseMode = 1;
  BufferCount = 1;
  CursorId = 15;
  MenuIconIndex = resources::tb_Blank;
  WheelStepsColor = true;
  PalettesOnArrowKeys(false);
  WarnsVideoFreeze = true;
}

}  // namespace tools::screen
