#include "tools/command/c_clipboard.h"

#include "tools/common/dialog_parts.h"

namespace tools::command {

bool EditClipText(std::string_view caption, std::string& text) {
  using namespace tools::common;
  platform::FormSpec s;
  s.className = "TClipboardConfig";
  s.name = "ClipboardConfig";
  s.caption = "Clipboard Configuration";
  s.clientWidth = 336;
  s.clientHeight = 56;
  s.controls.push_back(Label("lblMessage", "Text to put on the clipboard", {8, 8, 328, 24}));
  s.controls.push_back(Edit("ebMessage", text, {8, 28, 328, 50}));
  AddOkCancel(s);
  forms::TForm form(std::move(s));
  if (!RunPropertiesDialog(form, caption)) return false;
  text = form.Text("ebMessage");
  return true;
}

}  // namespace tools::command
