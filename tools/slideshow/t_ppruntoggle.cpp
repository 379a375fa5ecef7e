#include "tools/slideshow/t_ppruntoggle.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/common/slide_show.h"

namespace tools::slideshow {

tool::ToolPtr TPPRunToggleTool::Clone() const { return tool::MakeTool<TPPRunToggleTool>(); }

void TPPRunToggleTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Start-Stop Slideshow");
  KindName = Description;
  ShortCaption = text::Translate("Start-Stop");
  HelpName = "PPRunToggle";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  IconIndex = resources::tb_Powerpoint_RunToggle;
}

void TPPRunToggleTool::Execute() { common::ToggleRunning(); }

}  // namespace tools::slideshow
