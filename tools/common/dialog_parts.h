// The pieces the tools' properties dialogs are built from: controls in the
// dialog font's usual sizes, the OK and Cancel row, and the modal run centred
// on the screen with the tool's properties caption as its title.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "forms/f_form.h"
#include "platform/forms.h"

namespace tools::common {

platform::ControlSpec Label(std::string name, std::string caption, platform::Rect bounds);
platform::ControlSpec CheckBox(std::string name, std::string caption, platform::Rect bounds, bool checked);
platform::ControlSpec Edit(std::string name, std::string text, platform::Rect bounds);
platform::ControlSpec ComboBox(std::string name, std::vector<std::string> items, int itemIndex, platform::Rect bounds);
platform::ControlSpec GroupBox(std::string name, std::string caption, platform::Rect bounds);
platform::ControlSpec UpDown(std::string name, std::string buddy, int minimum, int maximum, platform::Rect bounds);
// "OK" (default, Enter) and "Cancel" (Esc) at the bottom right of a form of
// this client size; the form grows by their row.
void AddOkCancel(platform::FormSpec& spec);

// Shows the form modally in the middle of the screen, titled `caption`; true
// when it was closed with OK.
bool RunPropertiesDialog(forms::TForm& form, std::string_view caption);

}  // namespace tools::common
