#include "tools/screen/t_laser.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TLaserTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TLaserTool>();
  return copy;
}

void TLaserTool::InitDefaults() {
  TSpriteTool::InitDefaults();
  Description = text::Translate("Laser");
  KindName = text::Translate("Laser");
  ShortCaption = text::Translate("Laser");
  HelpName = "Laser";
  Configurable = false;
  HasOwnIcon = false;
  IconIndex = resources::tb_Laser;
  MenuIconIndex = resources::tb_Laser;
}

}  // namespace tools::screen
