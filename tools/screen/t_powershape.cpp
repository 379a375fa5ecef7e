#include "tools/screen/t_powershape.h"

#include "text/A_translate.h"

namespace tools::screen {

void TPowerShapeTool::InitDefaults() {
  TShapeWindowTool::InitDefaults();
  ShapeVariant = VariantPowershape;
  KindName = text::Translate("Powershape");
  PropertiesCaption = KindName + " " + text::Translate("Properties");
  HelpName = "Powershape";
  MenuIconIndex = 0;
  ShapeFillMode = FillOpaque;
  ShapeFillColor = 0x0000FF;
  ShapeBorderWidth = 1;
  ShapeBorderColor = 0x000000;
  PowerShapeIndex = 22;  // "Sun"
  KeepImage = false;
  // The shape type stays the base's circle: the frame is kept square.
}

}  // namespace tools::screen
