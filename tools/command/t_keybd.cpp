#include "tools/command/t_keybd.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TKeybdTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TKeybdTool>();
  auto& to = static_cast<TKeybdTool&>(*copy);
  to.KeyboardType = KeyboardType;
  to.DisplayKeystrokes = DisplayKeystrokes;
  to.ButtonSize = ButtonSize;
  return copy;
}

void TKeybdTool::InitDefaults() {
  Instant = false;
  ShrinkMediaCenter = true;
  Configurable = true;
  RightClickEnds = false;
  EscEnds = false;
  CloseMode = 0;
  Description = text::Translate("Keyboard");
  KindName = text::Translate("Keyboard");
  ShortCaption = text::Translate("Keybd");
  HelpName = "Keyboard";
  IconIndex = resources::tb_Keyboard;
}

namespace {
// Names, help and icon by layout.
struct LayoutRow {
  const char* name;
  const char* shortCaption;
  const char* helpName;
  int icon;
};
constexpr LayoutRow Layouts[] = {
    {"Keyboard", "Keyboard", "Keyboard", resources::tb_Keyboard},
    {"Enhanced Keyboard", "Keyboard", "Keyboard", resources::tb_Keyboard},
    {"Keypad", "Keypad", "Keypad", resources::tb_Keypad},
    {"Channel Pad", "Ch Pad", "ChannelPad", resources::tb_MCE_numpad},
};
const LayoutRow& LayoutOf(int type) { return Layouts[type >= 0 && type <= 3 ? type : 0]; }
}  // namespace

void TKeybdTool::ApplySettings() {
  const LayoutRow& row = LayoutOf(KeyboardType);
  HelpName = row.helpName;
  IconIndex = row.icon;
}

void TKeybdTool::UpdateDescription() {
  const LayoutRow& row = LayoutOf(KeyboardType);
  Description = KindName = text::Translate(row.name);
  ShortCaption = text::Translate(row.shortCaption);
  PropertiesCaption = Description + " " + text::Translate("Properties");
}

void TKeybdTool::RegisterTexts() {
  for (const LayoutRow& row : Layouts) {
    text::Translate(row.name);
    text::Translate(row.shortCaption);
  }
  text::Translate("Properties");
}

}  // namespace tools::command
