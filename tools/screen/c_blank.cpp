#include "tools/screen/c_blank.h"

#include "base/strings.h"
#include "forms/A_dialogs.h"
#include "tools/common/choice_parts.h"
#include "tools/common/dialog_parts.h"

namespace tools::screen {
namespace {

using namespace tools::common;

constexpr std::uint8_t ColorStyle = 0, PictureStyle = 1, ShadeStyle = 2;
const std::vector<std::string> FitItems = {"Center", "Stretch", "Tile"};
const std::vector<std::string> DirectionItems = {"Up", "Down", "Left", "Right"};

// The picture as the edit shows it: its name without the folder.
std::string ShownName(const std::string& path) { return base::FileNameOf(path); }

// The edit's text, when the presenter typed over the shown name: a name in
// the same folder, or a whole path.
std::string TypedPicture(const std::string& kept, const std::string& typed) {
  if (typed == ShownName(kept)) return kept;
  if (typed.empty()) return {};
  const bool whole = typed.find('\\') != std::string::npos || typed.find(':') != std::string::npos;
  return base::LowerCase(whole ? typed : base::FolderOf(kept) + typed);
}

}  // namespace

platform::FormSpec BlankConfigSpec(const BlankSettings& s) {
  platform::FormSpec f;
  f.className = "TBlankConfig";
  f.name = "BlankConfig";
  f.caption = "Blank Properties";
  f.clientWidth = 360;
  f.clientHeight = 228;
  f.controls.push_back(GroupBox("gbStyle", "Style", {8, 4, 352, 168}));
  f.controls.push_back(RadioButton("rbColor", "Color", {18, 24, 92, 41}, s.style == ColorStyle));
  f.controls.push_back(RadioButton("rbShade", "Shade", {18, 50, 92, 67}, s.style == ShadeStyle));
  f.controls.push_back(RadioButton("rbBitmap", "Bitmap", {18, 76, 92, 93}, s.style == PictureStyle));
  f.controls.push_back(ColorBox("FillColor", s.color, {96, 22, 260, 44}));
  f.controls.push_back(Edit("edBitmapFilename", ShownName(s.picture), {96, 74, 310, 96}));
  platform::ControlSpec browse;
  browse.kind = platform::ControlKind::Button;
  browse.name = "pbBgFilename";
  browse.caption = "...";
  browse.bounds = {314, 74, 342, 96};
  f.controls.push_back(std::move(browse));
  AddRadioGroup(f, "BitmapStyle", "Style", FitItems, s.fit, {96, 102, 342, 158}, 3);
  AddRadioGroup(f, "rgDirection", "Direction", DirectionItems, s.direction, {8, 174, 352, 222}, 4);
  AddOkCancel(f);
  return f;
}

bool EditBlank(std::string_view caption, BlankSettings& s) {
  forms::TForm form(BlankConfigSpec(s), {"edBitmapFilename"});
  std::string picture = s.picture;
  auto pick = [&form](const char* radio) { return [&form, radio] { form.SetChecked(radio, true); }; };
  form.OnClick("FillColor", pick("rbColor"));
  form.OnChange("FillColor", pick("rbColor"));
  form.OnClick("edBitmapFilename", pick("rbBitmap"));
  form.OnChange("edBitmapFilename", pick("rbBitmap"));
  for (int i = 0; i < static_cast<int>(FitItems.size()); ++i) form.OnClick(RadioItemName("BitmapStyle", i), pick("rbBitmap"));
  form.OnClick("pbBgFilename", [&] {
    form.SetChecked("rbBitmap", true);
    // The texture folder when no picture is set yet, else the picture's own.
    std::string chosen = picture;
    if (!forms::ChooseTexture(chosen)) return;
    picture = chosen;
    form.SetText("edBitmapFilename", ShownName(picture));
  });
  if (!RunPropertiesDialog(form, caption)) return false;
  s.color = ColorBoxColor(form, "FillColor", s.color);
  s.style = form.Checked("rbColor") ? ColorStyle : form.Checked("rbShade") ? ShadeStyle : PictureStyle;
  if (int d = RadioGroupIndex(form, "rgDirection", static_cast<int>(DirectionItems.size())); d >= 0)
    s.direction = static_cast<std::uint8_t>(d);
  if (int fit = RadioGroupIndex(form, "BitmapStyle", static_cast<int>(FitItems.size())); fit >= 0) s.fit = fit;
  s.picture = TypedPicture(picture, form.Text("edBitmapFilename"));
  return true;
}

}  // namespace tools::screen
