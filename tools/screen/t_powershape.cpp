#include "tools/screen/t_powershape.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TPowerShapeTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TPowerShapeTool>();
  return copy;
}

void TPowerShapeTool::InitDefaults() {
  TShapeWindowTool::InitDefaults();
  KindName = text::Translate("Powershape");
  PropertiesCaption = text::Translate("Powershape Properties");
  HelpName = "Powershape";
}

}  // namespace tools::screen
