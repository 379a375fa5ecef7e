#include "tools/command/c_keystroke.h"

#include "shared/key_table.h"
#include "tools/common/dialog_parts.h"

namespace tools::command {
namespace {

using namespace tools::common;

struct ModifierBox {
  const char* name;
  const char* caption;
  std::uint8_t flag;
};
constexpr ModifierBox Boxes[] = {{"cbShift", "Shift", shared::ModShift},
                                 {"cbControl", "Control", shared::ModCtrl},
                                 {"cbAlt", "Alt", shared::ModAlt},
                                 {"cbWindows", "Windows", shared::ModWin}};

}  // namespace

platform::FormSpec KeystrokeConfigSpec(int keyIndex, std::uint8_t modifiers) {
  platform::FormSpec s;
  s.className = "TKeystrokeConfig";
  s.name = "KeystrokeConfig";
  s.caption = "Keystroke Configuration";
  s.clientWidth = 352;
  s.clientHeight = 96;
  s.controls.push_back(GroupBox("gbModifiers", "Modifiers", {8, 4, 344, 52}));
  int x = 18;
  for (const ModifierBox& b : Boxes) {
    s.controls.push_back(CheckBox(b.name, b.caption, {x, 24, x + 78, 42}, (modifiers & b.flag) != 0));
    x += 82;
  }
  s.controls.push_back(Label("lblKey", "Key", {8, 66, 60, 84}));
  std::vector<std::string> names;
  for (const shared::KeycodeRec& row : shared::KeyTable) names.emplace_back(row.Name);
  auto list = ComboBox("cbKey", std::move(names), shared::ClampKeyRow(keyIndex), {64, 62, 344, 84});
  list.fixedItems = true;  // the key table is not translated
  s.controls.push_back(std::move(list));
  AddOkCancel(s);
  return s;
}

bool EditKeystroke(std::string_view caption, int& keyIndex, std::uint8_t& modifiers) {
  forms::TForm form(KeystrokeConfigSpec(keyIndex, modifiers));
  if (!RunPropertiesDialog(form, caption)) return false;
  int chosen = form.ItemIndex("cbKey");
  if (chosen >= 0) keyIndex = chosen;
  std::uint8_t m = 0;
  for (const ModifierBox& b : Boxes)
    if (form.Checked(b.name)) m |= b.flag;
  modifiers = m;
  return true;
}

}  // namespace tools::command
