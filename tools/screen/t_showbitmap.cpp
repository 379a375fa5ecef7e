#include "tools/screen/t_showbitmap.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TShowBitmapTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TShowBitmapTool>();
  return copy;
}

void TShowBitmapTool::InitDefaults() {
  TShowTool::InitDefaults();
  Description = text::Translate("Display Image");
  KindName = text::Translate("Display Image");
  ShortCaption = text::Translate("Image");
  PropertiesCaption = text::Translate("Image Properties");
  HelpName = "DImage";
  IconIndex = resources::tb_BMP;
}

}  // namespace tools::screen
