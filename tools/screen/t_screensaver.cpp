#include "tools/screen/t_screensaver.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TScreenSaverTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TScreenSaverTool>();
  return copy;
}

void TScreenSaverTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("ScreenSaver");
  KindName = text::Translate("ScreenSaver");
  ShortCaption = text::Translate("Screen");
  PropertiesCaption = text::Translate("ScreenSaver Properties");
  HelpName = "Scrnsavr";
  AllowedEvents[8] = false;  // swipes and shakes 3020..3081
  IconIndex = resources::tb_ScreenSaver;
}

}  // namespace tools::screen
