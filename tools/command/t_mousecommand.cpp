#include "tools/command/t_mousecommand.h"

#include <algorithm>

#include "resources/stock_icons.h"
#include "shared/key_table.h"
#include "text/A_translate.h"
#include "tools/common/key_sender.h"

namespace tools::command {
namespace {

struct MouseCommand {
  const char* description;
  const char* shortCaption;
  std::uint8_t pseudoKey;
  int icon;
};

constexpr MouseCommand Commands[TMouseCommandTool::LastCommand + 1] = {
    {"Left Click", "LB", shared::PseudoLeftClick, resources::tb_mouse_l},
    {"Middle Click", "MB", shared::PseudoMiddleClick, resources::tb_Mouse_m},
    {"Right Click", "RB", shared::PseudoRightClick, resources::tb_mouse_r},
    {"Left Double-click", "Dbl LB", shared::PseudoLeftDoubleClick, resources::tb_Mouse_ld},
    {"Middle Double-click", "Dbl MB", shared::PseudoMiddleDoubleClick, resources::tb_Mouse_md},
    {"Right Double-click", "Dbl RB", shared::PseudoRightDoubleClick, resources::tb_Mouse_rd},
};

const MouseCommand& Row(std::uint8_t command) { return Commands[std::min<int>(command, TMouseCommandTool::LastCommand)]; }

}  // namespace

tool::ToolPtr TMouseCommandTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TMouseCommandTool>();
  static_cast<TMouseCommandTool&>(*copy).Command = Command;
  return copy;
}

void TMouseCommandTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Mouse Action");
  KindName = Description;
  ShortCaption = text::Translate("Mouse Cmd");
  PropertiesCaption = text::Translate("Mouse Properties");
  HelpName = "Mousecmd";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  // Not for the mouse's own events (clicks, swipes, shakes, hotspots), keystrokes,
  // the unnamed class, scheduled events, toolbar buttons and board pages: only
  // device buttons, slide events and the application placeholders may click.
  for (std::size_t c = 6; c < AllowedEvents.size(); ++c) AllowedEvents[c] = false;
}

void TMouseCommandTool::SaveSettings(store::TXRLIniFile&) { SaveValue("ma", Command); }

void TMouseCommandTool::LoadSettings(store::TXRLIniFile&) { LoadByteMax("ma", LastCommand, Command); }

void TMouseCommandTool::UpdateDescription() {
  Description = text::Translate(Row(Command).description);
  ShortCaption = text::Translate(Row(Command).shortCaption);
  KindName = Description;
}

void TMouseCommandTool::RegisterTexts() {
  for (const MouseCommand& c : Commands) {
    text::Translate(c.description);
    text::Translate(c.shortCaption);
  }
}

void TMouseCommandTool::ApplySettings() { IconIndex = Row(Command).icon; }

void TMouseCommandTool::Execute() { common::SendKeyCombination(TargetWindow, 0, Row(Command).pseudoKey, 0); }

}  // namespace tools::command
