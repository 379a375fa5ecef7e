#include "tools/command/t_clipboard.h"

#include "platform/platform.h"
#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/command/c_clipboard.h"
#include "triggers/a_trigger.h"

namespace tools::command {
namespace {

// The profile's reader drops blanks at both ends of a value and one pair of
// enclosing quotes, as the system's own reader does; such a text goes out
// quoted, so that it comes back as the user typed it.
std::string Protected(const std::string& t) {
  if (t.empty()) return t;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  bool blanks = blank(t.front()) || blank(t.back());
  bool quoted = t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front();
  return blanks || quoted ? "\"" + t + "\"" : t;
}

}  // namespace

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

void TClipboardTool::SaveSettings(store::TXRLIniFile&) { SaveText("ClipText", Protected(ClipText)); }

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
