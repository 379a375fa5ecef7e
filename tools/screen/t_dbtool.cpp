#include "tools/screen/t_dbtool.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TDBTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TDBTool>();
  return copy;
}

void TDBTool::InitDefaults() {
  Instant = true;
  ShrinkMediaCenter = true;
  EndsActiveTool = true;
  Description = text::Translate("Drawingboard Tool");
  KindName = text::Translate("DB Tool");
  ShortCaption = text::Translate("DBTool");
  HelpName = "pen";
  HasOwnIcon = true;
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  MaskColor = 0xFF00FF;
  WindowMode = 1;
}

}  // namespace tools::screen
