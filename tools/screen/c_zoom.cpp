#include "tools/screen/c_zoom.h"

#include "tools/common/choice_parts.h"
#include "tools/common/dialog_parts.h"

namespace tools::screen {
namespace {

using namespace tools::common;

// The radio buttons by the style each stands for (ZoomStyle values).
struct StyleButton {
  const char* name;
  const char* caption;
  std::uint8_t style;
  int top;
};
constexpr StyleButton StyleButtons[] = {{"rbFrame", "Zoom Window", 3, 24},
                                        {"rb2", "Auto Zoom - 2x", 0, 66},
                                        {"rb3", "Auto Zoom - 3x", 1, 86},
                                        {"rb4", "Auto Zoom - 4x", 2, 106}};

}  // namespace

platform::FormSpec ZoomConfigSpec(std::uint8_t style, bool proportional, bool panEnabled, bool zoomAtOnce) {
  platform::FormSpec s;
  s.className = "TZoomConfig";
  s.name = "ZoomConfig";
  s.caption = "Zoom Configuration";
  s.clientWidth = 280;
  s.clientHeight = 202;
  s.controls.push_back(GroupBox("gbStyle", "Style", {8, 4, 272, 132}));
  for (const StyleButton& b : StyleButtons)
    s.controls.push_back(RadioButton(b.name, b.caption, {18, b.top, 262, b.top + 17}, b.style == style));
  // Under the zoom window, to which it belongs.
  s.controls.push_back(CheckBox("cbProportional", "Proportional to Screen", {36, 44, 262, 61}, proportional));
  s.controls.push_back(GroupBox("gbOptions", "Options", {8, 138, 272, 198}));
  s.controls.push_back(CheckBox("cbPanEnabled", "Pan enabled", {18, 156, 262, 173}, panEnabled));
  s.controls.push_back(CheckBox("cbImmediateActivation", "Activate AutoZoom immediately", {18, 176, 262, 193}, zoomAtOnce));
  AddOkCancel(s);
  return s;
}

bool EditZoom(std::string_view caption, std::uint8_t& style, bool& proportional, bool& panEnabled, bool& zoomAtOnce) {
  forms::TForm form(ZoomConfigSpec(style, proportional, panEnabled, zoomAtOnce));
  if (!RunPropertiesDialog(form, caption)) return false;
  for (const StyleButton& b : StyleButtons)
    if (form.Checked(b.name)) style = b.style;
  proportional = form.Checked("cbProportional");
  panEnabled = form.Checked("cbPanEnabled");
  zoomAtOnce = form.Checked("cbImmediateActivation");
  return true;
}

}  // namespace tools::screen
