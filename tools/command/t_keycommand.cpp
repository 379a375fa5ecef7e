#include "tools/command/t_keycommand.h"

#include <algorithm>

#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/common/key_sender.h"

namespace tools::command {
namespace {

struct KeyCommand {
  const char* description;
  const char* shortCaption;
  std::uint8_t virtualKey;
  int icon;
};

constexpr KeyCommand Commands[TKeyCommandTool::LastCommand + 1] = {
    {"Page Up", "PgUp", 0x21, resources::tb_PageUp},
    {"Page Down", "PgDn", 0x22, resources::tb_PageDown},
    {"Enter", "Enter", 0x0D, resources::tb_Enter},
    {"Escape", "Esc", 0x1B, resources::tb_Esc},
    {"Delete", "Delete", 0x2E, resources::tb_Delete},
    {"Right", "Right", 0x27, resources::tb_RightArrow},
    {"Left", "Left", 0x25, resources::tb_LeftArrow},
    {"Up", "Up", 0x26, resources::tb_UpArrow},
    {"Down", "Down", 0x28, resources::tb_DownArrow},
    {"Launch Mail", "Mail", 0xB4, resources::tb_Launch_Mail},  // the keyboard's mail key
};

const KeyCommand& Row(std::uint8_t command) { return Commands[std::min<int>(command, TKeyCommandTool::LastCommand)]; }

}  // namespace

tool::ToolPtr TKeyCommandTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TKeyCommandTool>();
  static_cast<TKeyCommandTool&>(*copy).Command = Command;
  return copy;
}

void TKeyCommandTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Predefined Keystroke");
  KindName = Description;
  ShortCaption = text::Translate("Keystroke");
  PropertiesCaption = text::Translate("Key Command Properties");
  HelpName = "Keycmd";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  AllowedEvents[6] = false;  // keystroke events 3100..3867
}

void TKeyCommandTool::SaveSettings(store::TXRLIniFile&) { SaveValue("ka", Command); }

void TKeyCommandTool::LoadSettings(store::TXRLIniFile&) { LoadByteMax("ka", LastCommand, Command); }

// Each command carries its own name in menus and hints.
void TKeyCommandTool::UpdateDescription() {
  Description = text::Translate(Row(Command).description);
  ShortCaption = text::Translate(Row(Command).shortCaption);
  KindName = Description;
}

void TKeyCommandTool::RegisterTexts() {
  for (const KeyCommand& c : Commands) {
    text::Translate(c.description);
    text::Translate(c.shortCaption);
  }
}

void TKeyCommandTool::ApplySettings() { IconIndex = Row(Command).icon; }

void TKeyCommandTool::Execute() { common::SendKeyCombination(TargetWindow, 0, Row(Command).virtualKey, 0); }

}  // namespace tools::command
