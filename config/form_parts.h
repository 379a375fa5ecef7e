// The pieces the preference forms are declared with: controls placed on a
// page (or on the form when the page is empty), pages of a page control,
// sliders, and the column of buttons at the bottom right.
#pragma once
#include <string>
#include <vector>

#include "platform/forms.h"

namespace config::parts {

platform::ControlSpec Control(platform::ControlKind kind, std::string name, std::string caption,
                              platform::Rect bounds, std::string parent = {});
platform::ControlSpec Pages(std::string name, platform::Rect bounds);
platform::ControlSpec Page(std::string name, std::string caption, std::string pageControl);
platform::ControlSpec Slider(std::string name, int minimum, int maximum, platform::Rect bounds, std::string parent);
// A push button; with a modal result it ends a modal run.
platform::ControlSpec Button(std::string name, std::string caption, platform::Rect bounds, int modalResult = 0);

}  // namespace config::parts
