#include "tools/slideshow/t_ppblack.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/common/key_sender.h"

namespace tools::slideshow {

tool::ToolPtr TPPBlackTool::Clone() const { return tool::MakeTool<TPPBlackTool>(); }

void TPPBlackTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Black Screen");
  KindName = Description;
  ShortCaption = text::Translate("Black");
  HelpName = "PPBlack";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  IconIndex = resources::tb_Powerpoint_Black;
}

void TPPBlackTool::Execute() { common::SendKeyCombination(TargetWindow, 0, 'B', 0); }

}  // namespace tools::slideshow
