#include "tools/toolbar/t_tabbar.h"
#include "text/A_translate.h"

namespace tools::toolbar {

tool::ToolPtr TTabBarTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TTabBarTool>();
  return copy;
}

void TTabBarTool::InitDefaults() {
  Instant = false;  // the toolbar is an active tool
  EndsActiveTool = true;
  ShrinkMediaCenter = true;
  HasOwnIcon = true;
  CloseMode = 0;
  CursorId = 0xFFEB;  // -21: the hand-point cursor
  Description = text::Translate("Toolbar");
  KindName = text::Translate("Toolbar");
  ShortCaption = text::Translate("Toolbar");
  BaseKindName = text::Translate("Toolbars");
  PropertiesCaption = text::Translate("Toolbar Properties");
  HelpName = "Toolbar";
  AllowedEvents[11] = false;  // a toolbar button cannot open a toolbar
}

}  // namespace tools::toolbar
