#include "tools/slideshow/t_ppwhite.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/common/key_sender.h"

namespace tools::slideshow {

tool::ToolPtr TPPWhiteTool::Clone() const { return tool::MakeTool<TPPWhiteTool>(); }

void TPPWhiteTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("White Screen");
  KindName = Description;
  ShortCaption = text::Translate("White");
  HelpName = "PPWhite";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  IconIndex = resources::tb_Powerpoint_White;
}

void TPPWhiteTool::Execute() { common::SendKeyCombination(TargetWindow, 0, 'W', 0); }

}  // namespace tools::slideshow
