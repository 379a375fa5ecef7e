#include "tools/screen/c_pen.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "tools/common/dialog_parts.h"
#include "tools/screen/color_box.h"
#include "tools/screen/t_pen.h"

namespace tools::screen {

int WidthTyped(const std::string_view& typed, int lowest, int highest, int fallback) {
  long n = 0;
  auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
  if (typed.empty() || (ec != std::errc() && ec != std::errc::result_out_of_range) || end != typed.data() + typed.size())
    return fallback;
  if (ec == std::errc::result_out_of_range) return typed.front() == '-' ? lowest : highest;
  return static_cast<int>(std::clamp<long>(n, lowest, highest));
}

bool EditPenSettings(TPenTool& pen) {
  using namespace tools::common;
  platform::FormSpec s;
  s.className = "TPenConfig";
  s.name = "PenConfig";
  s.caption = "Pen/Highlighter Properties";
  s.clientWidth = 264;
  s.clientHeight = 196;
  s.controls.push_back(GroupBox("gbColorWidth", "Color and Width", {8, 4, 256, 84}));
  s.controls.push_back(ColorBox("PenColor", pen.InkColor, {18, 24, 246, 46}));
  s.controls.push_back(Label("lblWidth", "Width", {18, 58, 100, 76}));
  s.controls.push_back(Edit("Edit1", std::to_string(std::clamp(pen.InkWidth, 1, TPenTool::MaxInkWidth)), {104, 54, 164, 76}));
  s.controls.push_back(UpDown("Width", "Edit1", 1, TPenTool::MaxInkWidth, {164, 54, 180, 76}));
  s.controls.push_back(GroupBox("gbOptions", "Options", {8, 92, 256, 192}));
  s.controls.push_back(CheckBox("StraightLines", "Straight Lines", {18, 110, 246, 128}, pen.Straight));
  s.controls.push_back(CheckBox("Transparent", "Transparent", {18, 130, 246, 148}, pen.Highlight));
  s.controls.push_back(CheckBox("LeaveImage", "Leave Image", {18, 150, 246, 168}, pen.KeepImage));
  s.controls.push_back(CheckBox("cbEasyDraw", "Easy Draw", {18, 170, 246, 188}, pen.EasyDraw != 0));
  if (pen.PowerPen)
    for (auto& c : s.controls)
      if (c.name == "Transparent" || c.name == "LeaveImage") c.visible = false;
  AddOkCancel(s);
  forms::TForm form(std::move(s));
  if (!RunPropertiesDialog(form, pen.PropertiesCaption)) return false;
  pen.InkColor = ColorOfRow(form.ItemIndex("PenColor"), pen.InkColor);
  pen.InkWidth = WidthTyped(form.Text("Edit1"), 1, TPenTool::MaxInkWidth, std::clamp(pen.InkWidth, 1, TPenTool::MaxInkWidth));
  pen.Straight = form.Checked("StraightLines");
  if (!pen.PowerPen) {
    pen.Highlight = form.Checked("Transparent");
    pen.KeepImage = form.Checked("LeaveImage");
  }
  pen.EasyDraw = form.Checked("cbEasyDraw") ? 1 : 0;
  return true;
}

}  // namespace tools::screen
