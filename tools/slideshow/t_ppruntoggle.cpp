#include "tools/slideshow/t_ppruntoggle.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::slideshow {

tool::ToolPtr TPPRunToggleTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TPPRunToggleTool>();
  return copy;
}

void TPPRunToggleTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Start-Stop Slideshow");
  KindName = text::Translate("Start-Stop Slideshow");
  ShortCaption = text::Translate("Start-Stop");
  HelpName = "PPRunToggle";
  IconIndex = resources::tb_Powerpoint_RunToggle;
}

}  // namespace tools::slideshow::slideshow::slideshow::slideshow
