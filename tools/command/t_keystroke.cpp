#include "tools/command/t_keystroke.h"

#include "gfx/canvas.h"
#include "resources/stock_icons.h"
#include "shared/key_table.h"
#include "store/XRLIniFile.h"
#include "text/A_translate.h"
#include "tools/command/c_keystroke.h"
#include "tools/command/keystroke_icon.h"
#include "tools/common/key_sender.h"
#include "tools/common/tool_fonts.h"
#include "triggers/a_trigger.h"

namespace tools::command {
namespace {

// The words of the description, in the order the modifiers are named.
constexpr struct {
  std::uint8_t flag;
  const char* word;
} ModifierWords[] = {{shared::ModShift, "Shift"}, {shared::ModCtrl, "Ctrl"}, {shared::ModAlt, "Alt"}, {shared::ModWin, "Win"}};

}  // namespace

tool::ToolPtr TKeystrokeTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TKeystrokeTool>();
  auto& to = static_cast<TKeystrokeTool&>(*copy);
  to.KeyIndex = KeyIndex;
  to.Modifiers = Modifiers;
  return copy;
}

void TKeystrokeTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Keystroke");
  KindName = Description;
  ShortCaption = text::Translate("Keystroke");
  PropertiesCaption = text::Translate("Keystroke Properties");
  HelpName = "Keystr";
  HasOwnIcon = true;
  AllowedEvents[6] = false;  // keystroke events 3100..3867
  KeyIndex = 0;
  Modifiers = shared::ModShift | shared::ModCtrl;
}

void TKeystrokeTool::SaveSettings(store::TXRLIniFile&) {
  SaveValue("K", KeyIndex);
  SaveValue("S", Modifiers);
}

// An absent "S" is no modifiers, not the default Shift+Ctrl.
void TKeystrokeTool::LoadSettings(store::TXRLIniFile&) {
  LoadRange("K", 255, 0, KeyIndex);
  LoadByteRaw("S", Modifiers);
}

void TKeystrokeTool::DrawIcon(gfx::Bitmap& bitmap) {
  std::string label = KeystrokeIconLabel(KeyIndex, Modifiers);
  if (label.empty() || KeyIndex == 0) {
    DrawStockIcon(bitmap, resources::tb_Keystroke);
    return;
  }
  DrawStockIcon(bitmap, resources::tb_customkeystroke);
  gfx::Canvas canvas(bitmap, &common::ToolFonts());
  PaintModifierBoxes(canvas, Modifiers, MaskColor);
  DrawKeyLabel(canvas, label);
}

// "Keystroke - Shift+Ctrl+X"; "Keystroke" alone without a key.
void TKeystrokeTool::UpdateDescription() {
  Description = text::Translate("Keystroke");
  if (KeyIndex == 0) return;
  Description += " - ";
  for (const auto& m : ModifierWords)
    if (Modifiers & m.flag) Description += text::Translate(m.word) + "+";
  Description += shared::KeyTable[shared::ClampKeyRow(KeyIndex)].Name;
}

void TKeystrokeTool::RegisterTexts() {
  for (const auto& m : ModifierWords) text::Translate(m.word);
}

void TKeystrokeTool::Configure() {
  if (EditKeystroke(PropertiesCaption, KeyIndex, Modifiers)) triggers::State().ProfileModified = true;
}

void TKeystrokeTool::Execute() { common::SendKeyRow(TargetWindow, Modifiers, KeyIndex, 0); }

}  // namespace tools::command
