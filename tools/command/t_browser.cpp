#include "tools/command/t_browser.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TBrowserTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TBrowserTool>();
  auto& to = static_cast<TBrowserTool&>(*copy);
  to.Command = Command;
  return copy;
}

void TBrowserTool::InitDefaults() {
  Instant = false;
  ShrinkMediaCenter = true;
  EndsActiveTool = true;
  Description = text::Translate("Browser Command");
  KindName = text::Translate("Browser Command");
  ShortCaption = text::Translate("Browser");
  PropertiesCaption = text::Translate("Browser Command Properties");
  HelpName = "Browser";
  RightClickEnds = false;
  EscEnds = false;
  AllowedEvents[6] = false;  // keystroke events 3100..3867
  IconIndex = resources::tb_Browser_Activate;
}

namespace {
struct BrowserRow {
  const char* name;
  const char* shortCaption;
  int icon;
};
constexpr BrowserRow BrowserRows[] = {
    {"Activate", "Browser", resources::tb_Browser_Activate},
    {"Goto URL", "Goto", resources::tb_Browser_Goto},
    {"Forward", "Forward", resources::tb_Browser_Forward},
    {"Backward", "Backward", resources::tb_Browser_Back},
    {"Refresh", "Refresh", resources::tb_Browser_Refresh},
    {"Home", "Home", resources::tb_Browser_Home},
    {"Search", "Search", resources::tb_Browser_Search},
    {"Favorites", "Favorites", resources::tb_Browser_Favorites},
    {"Add to favorites", "Add Fav", resources::tb_Browser_AddToFavorites},
    {"New window", "New", resources::tb_Browser_NewWindow},
    {"Print", "Print", resources::tb_Browser_Print},
    {"Stop", "Stop", resources::tb_Browser_Stop},
    {"Down", "Down", resources::tb_Browser_Down},
    {"Up", "Up", resources::tb_Browser_Up},
    {"Page Down", "Page Down", resources::tb_Browser_PageDown},
    {"Page Up", "Page Up", resources::tb_Browser_PageUp},
};
const BrowserRow& RowOf(int command) { return BrowserRows[command < 16 ? command : 0]; }
}  // namespace

void TBrowserTool::ApplySettings() { IconIndex = RowOf(Command).icon; }

void TBrowserTool::UpdateDescription() {
  Description = KindName = text::Translate("Browser") + " - " + text::Translate(RowOf(Command).name);
  ShortCaption = text::Translate(RowOf(Command).shortCaption);
}

void TBrowserTool::RegisterTexts() {
  text::Translate("Browser");
  for (const BrowserRow& row : BrowserRows) {
    text::Translate(row.name);
    text::Translate(row.shortCaption);
  }
}

}  // namespace tools::command
