#include "tools/slideshow/c_powerpoint.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "tools/common/dialog_parts.h"
#include "tools/common/slide_show.h"
#include "tools/slideshow/t_powerpoint.h"

namespace tools::slideshow {
namespace {

using namespace tools::common;

// The slide number and the reset only mean something for "Jump to slide".
void EnableSlideControls(forms::TForm& form) {
  bool jump = form.ItemIndex("cbCommand") == PPGoto;
  for (const char* name : {"SlideNumEdit", "SlideNum", "lblSlideNumber", "cbReset"}) form.SetEnabled(name, jump);
}

}  // namespace

platform::FormSpec PowerpointConfigSpec(std::uint8_t command, int slideNum, bool resetAnimation) {
  platform::FormSpec s;
  s.className = "TPowerpointConfig";
  s.name = "PowerpointConfig";
  s.caption = "Powerpoint Configuration";
  s.clientWidth = 280;
  s.clientHeight = 128;
  s.controls.push_back(GroupBox("gbCommand", "Powerpoint Command", {8, 4, 272, 120}));
  std::vector<std::string> names;
  // Untranslated here: the form translates its items.
  static const char* const English[] = {"None", "Jump to slide", "Next slide", "Previous slide",
                                        "First slide", "Last slide", "Exit Slideshow"};
  names.assign(std::begin(English), std::end(English));
  s.controls.push_back(ComboBox("cbCommand", std::move(names), std::min<int>(command, TPowerpointTool::LastCommand),
                                {18, 24, 262, 46}));
  bool jump = command == PPGoto;
  auto label = Label("lblSlideNumber", "Slide Number", {18, 60, 120, 78});
  auto edit = Edit("SlideNumEdit", std::to_string(std::clamp(slideNum, 1, TPowerpointTool::MaxSlideNum)), {124, 56, 184, 78});
  auto updown = UpDown("SlideNum", "SlideNumEdit", 1, TPowerpointTool::MaxSlideNum, {184, 56, 200, 78});
  auto reset = CheckBox("cbReset", "Reset Animation", {18, 88, 262, 106}, resetAnimation);
  for (auto* c : {&label, &edit, &updown, &reset}) c->enabled = jump;
  s.controls.push_back(std::move(label));
  s.controls.push_back(std::move(edit));
  s.controls.push_back(std::move(updown));
  s.controls.push_back(std::move(reset));
  AddOkCancel(s);
  return s;
}

bool EditSlideCommand(std::string_view caption, std::uint8_t& command, int& slideNum, bool& resetAnimation) {
  forms::TForm form(PowerpointConfigSpec(command, slideNum, resetAnimation));
  form.OnChange("cbCommand", [&form] { EnableSlideControls(form); });
  if (!RunPropertiesDialog(form, caption)) return false;
  int chosen = form.ItemIndex("cbCommand");
  if (chosen >= 0 && chosen <= TPowerpointTool::LastCommand) command = static_cast<std::uint8_t>(chosen);
  std::string typed = form.Text("SlideNumEdit");
  long n = 0;
  auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
  if (ec == std::errc() && end == typed.data() + typed.size() && !typed.empty())
    slideNum = static_cast<int>(std::clamp<long>(n, 1, TPowerpointTool::MaxSlideNum));
  else if (ec == std::errc::result_out_of_range)
    slideNum = typed.front() == '-' ? 1 : TPowerpointTool::MaxSlideNum;
  resetAnimation = form.Checked("cbReset");
  return true;
}

}  // namespace tools::slideshow
