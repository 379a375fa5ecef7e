#include "events/f_getkeystroke.h"

#include <string>
#include <vector>

#include "forms/f_form.h"
#include "shared/keystroke_code.h"

namespace events {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

ControlSpec Control(ControlKind kind, const char* name, const char* caption, platform::Rect bounds) {
  ControlSpec c;
  c.kind = kind;
  c.name = name;
  c.caption = caption;
  c.bounds = bounds;
  return c;
}

// "0".."9", "A".."Z", "F1".."F12": the key indexes of keystroke events in
// order (the last written "F12 " as the list always had it).
std::vector<std::string> KeyItems() {
  std::vector<std::string> items;
  for (int i = 0; i < shared::KeyIndexCount; ++i) {
    int vk = shared::VirtualKeyOfIndex(i);
    if (i < 36) items.emplace_back(1, static_cast<char>(vk));
    else items.push_back("F" + std::to_string(i - 35));
  }
  items.back() += ' ';
  return items;
}

platform::FormSpec GetKeystrokeSpec() {
  platform::FormSpec s;
  s.className = "TGetKeystrokeForm";
  s.name = "GetKeystrokeForm";
  s.caption = "Keystroke";
  s.clientWidth = 236;
  s.clientHeight = 150;
  s.controls.push_back(Control(ControlKind::GroupBox, "GroupBox1", "Keystroke", {8, 8, 228, 108}));
  // A drop-down list: what the user types only chooses among the keys.
  ControlSpec keys = Control(ControlKind::ComboBox, "lbKeystroke", "", {20, 28, 100, 49});
  keys.items = KeyItems();
  keys.fixedItems = true;
  keys.itemIndex = 0;
  s.controls.push_back(keys);
  struct Box {
    const char* name;
    const char* caption;
    int x, y;
  };
  for (Box b : {Box{"cbAlt", "Alt", 120, 28}, Box{"cbControl", "Control", 120, 48}, Box{"cbShift", "Shift", 120, 68},
                Box{"cbWin", "Windows", 20, 68}}) {
    ControlSpec c = Control(ControlKind::CheckBox, b.name, b.caption, {b.x, b.y, b.x + 96, b.y + 17});
    c.checked = true;
    s.controls.push_back(c);
  }
  ControlSpec ok = Control(ControlKind::Button, "OKBtn", "OK", {76, 118, 156, 143});
  ok.modalResult = platform::modal::Ok;
  ok.isDefault = true;
  s.controls.push_back(ok);
  // Kept hidden, as the dialog has always had them.
  for (const char* name : {"CancelBtn", "HelpBtn"}) {
    ControlSpec hidden = Control(ControlKind::Button, name, name[0] == 'C' ? "Cancel" : "Help", {160, 118, 230, 143});
    hidden.visible = false;
    s.controls.push_back(hidden);
  }
  return s;
}

}  // namespace

std::int32_t PickKeystroke() {
  forms::TForm form(GetKeystrokeSpec());
  form.ShowModal();
  int index = form.ItemIndex("lbKeystroke");
  if (index < 0 || index >= shared::KeyIndexCount) index = 0;
  shared::Modifiers m;
  m.win = form.Checked("cbWin");
  m.shift = form.Checked("cbShift");
  m.ctrl = form.Checked("cbControl");
  m.alt = form.Checked("cbAlt");
  return shared::KeystrokeCode(static_cast<std::uint32_t>(shared::VirtualKeyOfIndex(index)), m);
}

}  // namespace events
