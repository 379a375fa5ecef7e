#include "tools/screen/C_shapew.h"

#include <algorithm>
#include <string>

#include "tools/common/dialog_parts.h"
#include "tools/screen/c_pen.h"
#include "tools/screen/color_box.h"
#include "tools/screen/power_shapes.h"
#include "tools/screen/shape_geometry.h"
#include "tools/screen/t_shapewindow.h"

namespace tools::screen {
namespace {

constexpr std::array<int, 2> SpotlightStyles{FillSemiTransparent, FillOpaque};
constexpr std::array<int, 4> PointerStyles{FillTransparent, FillSemiTransparent, FillTranslucent, FillOpaque};
constexpr std::array<int, 3> SlideStyles{FillTransparent, FillSemiTransparent, FillOpaque};
constexpr const char* StyleNames[] = {"Transparent", "Semi-Transparent", "Translucent", "Opaque"};
constexpr int StyleButtons = 4;
// The pointer for the slide show draws only the shapes the slide can hold.
constexpr int LastSlideShape = ShapeDownArrow;

std::string StyleButton(int i) { return "FillStyle" + std::to_string(i); }

int ChosenStyle(forms::TForm& form) {
  for (int i = 0; i < StyleButtons; ++i)
    if (form.Checked(StyleButton(i))) return i;
  return -1;
}

// No outline and no fill would leave nothing to see: the border comes back.
void KeepSomethingVisible(forms::TForm& form) {
  if (ChosenStyle(form) == 0 && WidthTyped(form.Text("Edit1"), 0, TShapeWindowTool::MaxBorderWidth, 1) == 0)
    form.SetText("Edit1", "1");
}

}  // namespace

std::span<const int> FillStylesOf(int variant) {
  switch (variant) {
    case VariantSpotlight: return SpotlightStyles;
    case VariantPointer: return PointerStyles;
    default: return SlideStyles;
  }
}

int StyleIndexOf(int variant, int fillMode) {
  if (variant == VariantSpotlight) return fillMode < FillOpaque ? 0 : 1;
  std::span<const int> styles = FillStylesOf(variant);
  auto it = std::find(styles.begin(), styles.end(), fillMode);
  // A translucent fill the slide cannot show is offered as the nearest one.
  return it != styles.end() ? static_cast<int>(it - styles.begin()) : 1;
}

int FillModeOfStyle(int variant, int styleIndex) {
  std::span<const int> styles = FillStylesOf(variant);
  if (styleIndex < 0 || styleIndex >= static_cast<int>(styles.size())) return -1;
  return styles[static_cast<std::size_t>(styleIndex)];
}

bool EditShapeSettings(TShapeWindowTool& tool) {
  using namespace tools::common;
  const int variant = tool.ShapeVariant;
  platform::FormSpec s;
  s.className = "TShapeWConfig";
  s.name = "ShapeWConfig";
  s.caption = "Shape / Window Configuration";
  s.clientWidth = 400;
  s.clientHeight = 276;
  s.controls.push_back(GroupBox("gbShape", "Shape", {8, 4, 192, 220}));
  auto shapes = Label("", "", {18, 24, 182, 212});
  shapes.kind = platform::ControlKind::ListBox;
  shapes.name = "lbShape";
  const int lastShape = variant == VariantPowerpointer ? LastSlideShape : LastShapeType;
  for (int i = 0; i <= lastShape; ++i) shapes.items.emplace_back(ShapeCaption(i).caption);
  shapes.itemIndex = tool.ShapeType <= lastShape ? tool.ShapeType : -1;
  auto autoShapes = shapes;
  autoShapes.name = "lvPowerShape";
  autoShapes.items.assign(PowerShapeNames.begin(), PowerShapeNames.end());
  autoShapes.fixedItems = true;  // the slide show's own names
  autoShapes.itemIndex = std::clamp(tool.PowerShapeIndex, 0, PowerShapeCount - 1);
  shapes.visible = variant != VariantPowershape;
  autoShapes.visible = variant == VariantPowershape;
  s.controls.push_back(std::move(shapes));
  s.controls.push_back(std::move(autoShapes));

  const bool spotlight = variant == VariantSpotlight;
  s.controls.push_back(GroupBox("gbFill", spotlight ? "Background" : "Fill Color", {200, 4, 392, 148}));
  s.controls.push_back(ColorBox("FillColor", tool.ShapeFillColor, {210, 24, 382, 46}));
  s.controls.push_back(Label("lblStyle", "Style", {210, 52, 382, 68}));
  std::span<const int> styles = FillStylesOf(variant);
  const int chosenStyle = StyleIndexOf(variant, tool.ShapeFillMode);
  for (int i = 0; i < StyleButtons; ++i) {
    auto b = CheckBox(StyleButton(i), "", {214, 70 + 18 * i, 382, 86 + 18 * i}, i == chosenStyle);
    b.kind = platform::ControlKind::RadioButton;
    if (i < static_cast<int>(styles.size()))
      b.caption = StyleNames[styles[static_cast<std::size_t>(i)]];
    else
      b.visible = false;
    s.controls.push_back(std::move(b));
  }
  s.controls.push_back(GroupBox("gbBorder", spotlight ? "Window Border" : "Border Color and Width", {200, 152, 392, 220}));
  s.controls.push_back(ColorBox("BorderColor", tool.ShapeBorderColor, {210, 170, 382, 192}));
  s.controls.push_back(Label("lblWidth", "Width", {210, 198, 270, 214}));
  s.controls.push_back(
      Edit("Edit1", std::to_string(std::clamp(tool.ShapeBorderWidth, 0, TShapeWindowTool::MaxBorderWidth)), {274, 194, 334, 216}));
  s.controls.push_back(UpDown("BorderWidth", "Edit1", 0, TShapeWindowTool::MaxBorderWidth, {334, 194, 350, 216}));
  if (variant == VariantPointer) {
    s.controls.push_back(GroupBox("gbOptions", "Options", {8, 224, 392, 268}));
    s.controls.push_back(CheckBox("LeaveImage", "Leave Image", {18, 242, 382, 262}, tool.KeepImage));
  } else {
    // Nothing to choose there: the dialog ends below the other groups.
    s.clientHeight = 224;
  }
  AddOkCancel(s);

  forms::TForm form(std::move(s));
  for (int i = 0; i < StyleButtons; ++i) form.OnClick(StyleButton(i), [&form] { KeepSomethingVisible(form); });
  form.OnChange("Edit1", [&form] { KeepSomethingVisible(form); });
  if (!RunPropertiesDialog(form, tool.PropertiesCaption)) return false;
  KeepSomethingVisible(form);

  tool.ShapeFillColor = ColorOfRow(form.ItemIndex("FillColor"), tool.ShapeFillColor);
  tool.ShapeBorderColor = ColorOfRow(form.ItemIndex("BorderColor"), tool.ShapeBorderColor);
  tool.ShapeBorderWidth = WidthTyped(form.Text("Edit1"), 0, TShapeWindowTool::MaxBorderWidth,
                                     std::clamp(tool.ShapeBorderWidth, 0, TShapeWindowTool::MaxBorderWidth));
  if (int mode = FillModeOfStyle(variant, ChosenStyle(form)); mode >= 0) tool.ShapeFillMode = static_cast<std::uint8_t>(mode);
  if (variant != VariantPowershape) {
    const int row = form.ItemIndex("lbShape");
    if (row >= 0 && row <= lastShape) tool.ShapeType = static_cast<std::uint8_t>(row);
  } else if (int row = form.ItemIndex("lvPowerShape"); row >= 0 && row < PowerShapeCount) {
    tool.PowerShapeIndex = row;
  }
  if (variant == VariantPointer)
    tool.KeepImage = form.Checked("LeaveImage");
  else if (variant != VariantPowerpointer)
    tool.KeepImage = false;
  return true;
}

}  // namespace tools::screen
