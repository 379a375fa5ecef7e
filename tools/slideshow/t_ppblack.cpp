#include "tools/slideshow/t_ppblack.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::slideshow {

tool::ToolPtr TPPBlackTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TPPBlackTool>();
  return copy;
}

void TPPBlackTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Black Screen");
  KindName = text::Translate("Black Screen");
  ShortCaption = text::Translate("Black");
  HelpName = "PPBlack";
  IconIndex = resources::tb_Powerpoint_Black;
}

}  // namespace tools::slideshow::slideshow::slideshow::slideshow
