#include "tools/screen/t_draw.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TDrawTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TDrawTool>();
  return copy;
}

void TDrawTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  PropertiesCaption = text::Translate("Properties");
  BaseKindName = text::Translate("Pen/Highlighter");
  HelpName = "Pen";
  HasOwnIcon = true;
  UsesToolWindow = true;
  WindowMode = 1;
  CloseMode = 1;
  MaskColor = 0xFF00FF;
  WheelStepsColor = true;
  PalettesOnArrowKeys(true);
}

}  // namespace tools::screen
