#include "tools/screen/t_sprite.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TSpriteTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TSpriteTool>();
  return copy;
}

void TSpriteTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Clipart Pointer");
  KindName = text::Translate("Clipart Pointers");
  ShortCaption = text::Translate("Clipart");
  PropertiesCaption = text::Translate("Clipart Pointer Properties");
  HelpName = "Clipart";
  HasOwnIcon = true;
  MenuIconIndex = resources::tb_Sprite;
  UsesToolWindow = true;
  CloseMode = 1;
  BufferCount = 1;
  CursorId = 0xFFFF;  // -1: the picture is the pointer
  WarnsVideoFreeze = true;
}

}  // namespace tools::screen
