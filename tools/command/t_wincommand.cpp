#include "tools/command/t_wincommand.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "resources/stock_icons.h"
#include "shared/key_table.h"
#include "text/A_translate.h"
#include "tools/common/key_sender.h"

namespace tools::command {
namespace {

using shared::ModAlt;
using shared::ModCtrl;
using shared::ModShift;
using shared::ModWin;

struct WinCommand {
  const char* name;
  const char* keyHint;  // empty: the command is no key combination
  const char* shortCaption;
  std::uint8_t modifiers, key;
  int icon;
};

constexpr WinCommand Commands[TWinCommandTool::LastCommand + 1] = {
    {"Cut", "[Ctrl+X]", "Cut", ModCtrl, 0x58, resources::tb_Cut},
    {"Copy", "[Ctrl+C]", "Copy", ModCtrl, 0x43, resources::tb_Copy},
    {"Paste", "[Ctrl+V]", "Paste", ModCtrl, 0x56, resources::tb_Paste},
    {"Close Window", "[Alt+F4]", "Close Win", ModAlt, 0x73, resources::tb_CloseApp},
    {"Close Document", "[Ctrl+F4]", "Close Doc", ModCtrl, 0x73, resources::tb_CloseDoc},
    {"Top of Document", "[Ctrl+Home]", "Top", ModCtrl, 0x24, resources::tb_Top},
    {"Bottom of Document", "[Ctrl+End]", "Bottom", ModCtrl, 0x23, resources::tb_Bottom},
    {"Prev Page", "[Page Up]", "Prev Pg", 0, 0x21, resources::tb_PageUp},
    {"Next Page", "[Page Down]", "Next Pg", 0, 0x22, resources::tb_PageDown},
    {"Minimize-Restore All", "[Win+D]", "Minimize", ModWin, 0x44, resources::tb_MinimizeAll},
    {"Next Window", "[Alt+Escape]", "Next Win", ModAlt, 0x1B, resources::tb_NextWindow},
    {"Previous Window", "[Alt+Shift+Escape]", "Prev Win", ModAlt | ModShift, 0x1B, resources::tb_PrevWindow},
    {"Next Document", "[Ctrl+F6]", "Next Doc", ModCtrl, 0x75, resources::tb_NextDoc},
    {"Previous Document", "[Ctrl+Shift+F6]", "Prev Doc", ModCtrl | ModShift, 0x75, resources::tb_PrevDoc},
    {"Help", "[Win+F1]", "Help", ModWin, 0x70, resources::tb_Help},
    {"Context Help", "", "Context Help", 0, 0, resources::tb_ContextHelp},
    {"Start Menu", "[Win]", "Start Menu", ModWin, 0, resources::tb_TaskList},
};

const WinCommand& Row(std::uint8_t command) { return Commands[std::min<int>(command, TWinCommandTool::LastCommand)]; }

constexpr std::uint32_t WmSysCommand = 0x0112;
constexpr std::uint64_t ScContextHelp = 0xF180;

}  // namespace

tool::ToolPtr TWinCommandTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TWinCommandTool>();
  static_cast<TWinCommandTool&>(*copy).Command = Command;
  return copy;
}

void TWinCommandTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Windows Command");
  KindName = Description;
  ShortCaption = text::Translate("Windows");
  PropertiesCaption = text::Translate("Windows Command Properties");
  HelpName = "Wincmd";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  AllowedEvents[6] = false;  // keystroke events 3100..3867
}

void TWinCommandTool::SaveSettings(store::TXRLIniFile&) { SaveValue("wc", Command); }

void TWinCommandTool::LoadSettings(store::TXRLIniFile&) { LoadByteMax("wc", LastCommand, Command); }

// The command's name, two blanks and its key hint: "Cut  [Ctrl+X]".
void TWinCommandTool::UpdateDescription() {
  const WinCommand& c = Row(Command);
  Description = text::Translate(c.name);
  if (*c.keyHint) Description += "  " + text::Translate(c.keyHint);
  ShortCaption = text::Translate(c.shortCaption);
  KindName = Description;
}

void TWinCommandTool::RegisterTexts() {
  for (const WinCommand& c : Commands) {
    text::Translate(c.name);
    if (*c.keyHint) text::Translate(c.keyHint);
    text::Translate(c.shortCaption);
  }
}

// Minimizing or restoring all windows leaves the editor window as it is.
void TWinCommandTool::ApplySettings() {
  IconIndex = Row(Command).icon;
  HideEditor = Command != MinimizeAllCommand;
}

void TWinCommandTool::Execute() {
  if (Command == ContextHelpCommand) {
    auto& w = platform::os().windows();
    if (TargetWindow && w.IsWindow(TargetWindow)) w.Post(TargetWindow, {WmSysCommand, ScContextHelp, 0});
    return;
  }
  const WinCommand& c = Row(Command);
  common::SendKeyCombination(TargetWindow, c.modifiers, c.key, 0);
}

}  // namespace tools::command
