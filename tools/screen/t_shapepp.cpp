#include "tools/screen/t_shapepp.h"

#include "text/A_translate.h"
#include "tools/screen/shape_geometry.h"

namespace tools::screen {

void TShapeppTool::InitDefaults() {
  TShapeWindowTool::InitDefaults();
  ShapeVariant = VariantPowerpointer;
  KindName = text::Translate("Powerpointer");
  PropertiesCaption = KindName + " " + text::Translate("Properties");
  HelpName = "PowerPointer";
  MenuIconIndex = 0;
  ShapeType = ShapeRightArrow;
  ShapeFillMode = FillOpaque;
  ShapeFillColor = 0x0040BF;
  ShapeBorderWidth = 1;
  ShapeBorderColor = 0x000000;
  KeepImage = false;
}

}  // namespace tools::screen
