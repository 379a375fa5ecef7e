#include "tools/screen/t_showvideo.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TShowVideoTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TShowVideoTool>();
  return copy;
}

void TShowVideoTool::InitDefaults() {
  TShowTool::InitDefaults();
  Description = text::Translate("Play Movie");
  KindName = text::Translate("Play Movie");
  ShortCaption = text::Translate("Play Movie");
  PropertiesCaption = text::Translate("Movie Properties");
  HelpName = "Movie";
  IconIndex = resources::tb_Video;
}

}  // namespace tools::screen
