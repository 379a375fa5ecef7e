// TTabName: asks for a tab's caption ("Tab Name": one edit, OK and Cancel).
#pragma once
#include <string>

#include "platform/forms.h"

namespace tools::toolbar {

platform::FormSpec TabNameSpec(const std::string& name);

// True, with `name` the text typed, when the dialog was closed with OK.
bool AskTabName(std::string& name);

}  // namespace tools::toolbar
