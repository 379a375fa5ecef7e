#include "tools/screen/t_sorter.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TSorterTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TSorterTool>();
  return copy;
}

void TSorterTool::InitDefaults() {
  Instant = true;
  Description = text::Translate("Display Page Sorter");
  KindName = text::Translate("Display Page Sorter");
  ShortCaption = text::Translate("Sorter");
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  CloseMode = 0;
  IconIndex = resources::tb_Pen;
}

}  // namespace tools::screen
