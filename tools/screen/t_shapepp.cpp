#include "tools/screen/t_shapepp.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TShapeppTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TShapeppTool>();
  return copy;
}

void TShapeppTool::InitDefaults() {
  TShapeWindowTool::InitDefaults();
  KindName = text::Translate("Powerpointer");
  PropertiesCaption = text::Translate("Powerpointer Properties");
  HelpName = "PowerPointer";
}

}  // namespace tools::screen
