#include "tools/screen/t_wordstamp.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::screen {

tool::ToolPtr TWordStampTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TWordStampTool>();
  auto& to = static_cast<TWordStampTool&>(*copy);
  to.PowerText = PowerText;
  return copy;
}

void TWordStampTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Text Stamp");
  KindName = text::Translate("Text Stamp");
  ShortCaption = text::Translate("Text Stamp");
  PropertiesCaption = text::Translate("Text Stamp Properties");
  HelpName = "TextStamp";
  UsesToolWindow = true;
  BufferCount = 0;
  CloseMode = 1;
  CursorId = 27;
  IconIndex = resources::tb_Wordstamp;
  WindowMode = 0;
  WarnsVideoFreeze = true;
}

void TWordStampTool::ApplySettings() {
  IconIndex = PowerText ? resources::tb_Powerpoint_Text : resources::tb_Wordstamp;
}

// As PowerText the stamp is a kind of its own, with its own help.
void TWordStampTool::UpdateDescription() {
  if (PowerText) {
    Description = KindName = BaseKindName = text::Translate("PowerText");
    PropertiesCaption = text::Translate("PowerText Properties");
    HelpName = "PowerText";
  } else {
    Description = KindName = ShortCaption = text::Translate("Text Stamp");
    PropertiesCaption = text::Translate("Text Stamp Properties");
    HelpName = "TextStamp";
  }
}

void TWordStampTool::RegisterTexts() {
  for (const char* word : {"Text Stamp", "Text Stamp Properties", "PowerText", "PowerText Properties"})
    text::Translate(word);
}

}  // namespace tools::screen
