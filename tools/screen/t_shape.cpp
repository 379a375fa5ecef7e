#include "tools/screen/t_shape.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/screen/shape_geometry.h"

namespace tools::screen {

void TShapeTool::InitDefaults() {
  TShapeWindowTool::InitDefaults();
  ShapeVariant = VariantPointer;
  KindName = text::Translate("Geometric Pointer");
  PropertiesCaption = KindName + " Properties";
  HelpName = "Shapes";
  MenuIconIndex = resources::tb_Shape;
  ShapeType = ShapeRightArrow;
  ShapeFillMode = FillOpaque;
  ShapeFillColor = 0x0000FF;
  ShapeBorderWidth = 1;
  ShapeBorderColor = 0x000000;
  KeepImage = false;
}

}  // namespace tools::screen
