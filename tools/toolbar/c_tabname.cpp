#include "tools/toolbar/c_tabname.h"

#include "forms/f_form.h"
#include "tools/common/dialog_parts.h"

namespace tools::toolbar {

platform::FormSpec TabNameSpec(const std::string& name) {
  platform::FormSpec s;
  s.className = "TTabName";
  s.name = "TabName";
  s.caption = "Tab Name";
  s.clientWidth = 250;
  s.clientHeight = 40;
  s.controls.push_back(common::Edit("ebName", name, {8, 10, 242, 32}));
  common::AddOkCancel(s);
  return s;
}

bool AskTabName(std::string& name) {
  forms::TForm form(TabNameSpec(name));
  if (!common::RunPropertiesDialog(form, {})) return false;
  name = form.Text("ebName");
  return true;
}

}  // namespace tools::toolbar
