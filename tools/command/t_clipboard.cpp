#include "tools/command/t_clipboard.h"

#include "platform/platform.h"
#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/command/c_clipboard.h"
#include "triggers/a_trigger.h"

namespace tools::command {

tool::ToolPtr TClipboardTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TClipboardTool>();
  static_cast<TClipboardTool&>(*copy).ClipText = ClipText;
  return copy;
}

void TClipboardTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Clipboard");
  KindName = Description;
  ShortCaption = text::Translate("Clipboard");
  PropertiesCaption = text::Translate("Clipboard Properties");
  HelpName = "Clipboard";
  IconIndex = resources::tb_Clipboard;
  ClipText.clear();
}

// The store quotes a text its reader would change (blanks at the ends,
// enclosing quotes), so it comes back as the user typed it.
void TClipboardTool::SaveSettings(store::TXRLIniFile&) { SaveText("ClipText", ClipText); }

// An absent key keeps the current text.
void TClipboardTool::LoadSettings(store::TXRLIniFile&) { LoadText("ClipText", ClipText); }

void TClipboardTool::UpdateDescription() {
  Description = text::Translate("Clipboard");
  if (!ClipText.empty()) Description += " - " + ClipText;
}

void TClipboardTool::Configure() {
  if (EditClipText(PropertiesCaption, ClipText)) triggers::State().ProfileModified = true;
}

void TClipboardTool::Execute() {
  if (!platform::os().clipboard().SetText(ClipText))
    platform::os().diagnostics().Note("tool", "clipboard busy: the text was not stored");
}

}  // namespace tools::command
