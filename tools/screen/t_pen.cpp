#include "tools/screen/t_pen.h"

#include "gfx/bitmap.h"
#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TPenTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TPenTool>();
  auto& to = static_cast<TPenTool&>(*copy);
  to.InkColor = InkColor;
  to.InkWidth = InkWidth;
  to.Highlight = Highlight;
  to.PowerPen = PowerPen;
  return copy;
}

void TPenTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Pen");
  KindName = text::Translate("Pen");
  ShortCaption = text::Translate("Pen");
  PropertiesCaption = text::Translate("Pen/Highlighter Properties");
  BaseKindName = text::Translate("Pen/Highlighter");
  HelpName = "Pen";
  HasOwnIcon = true;
  UsesToolWindow = true;
  CloseMode = 1;
  MaskColor = 0xFF00FF;
  WheelStepsColor = true;
  PalettesOnArrowKeys(true);
  WarnsVideoFreeze = true;
  WindowMode = 0;
}

// One class, three kinds: the settings say which one the presenter sees.
void TPenTool::ApplySettings() {
  if (PowerPen) Highlight = false;
  HelpName = PowerPen ? "PowerPen" : "Pen";
  if (InkColor == MaskColorOfPictures) InkColor = 0x00807F;
}

void TPenTool::UpdateDescription() {
  if (PowerPen) {
    Description = KindName = BaseKindName = text::Translate("Powerpen");
  } else {
    Description = KindName = text::Translate(Highlight ? "Highlighter" : "Pen");
  }
  ShortCaption = Description;
}

void TPenTool::DrawIcon(gfx::Bitmap& bitmap) {
  DrawStockIcon(bitmap, PowerPen ? resources::tb_Powerpoint_Pen : Highlight ? resources::tb_Hilite : resources::tb_Pen);
  // The ink shows in the picture's pure green; magenta would turn transparent.
  bitmap.ReplaceColor(0x00FF00, InkColor == 0xFF00FF ? 0xFF00FE : InkColor);
}

void TPenTool::RegisterTexts() {
  for (const char* name : {"Pen", "Highlighter", "Powerpen"}) text::Translate(name);
}

}  // namespace tools::screen
