#include "tools/screen/t_window.h"

#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/screen/shape_geometry.h"

namespace tools::screen {

void TWindowTool::InitDefaults() {
  TShapeWindowTool::InitDefaults();
  ShapeVariant = VariantSpotlight;
  KindName = text::Translate("Spotlight");
  PropertiesCaption = text::Translate("Spotlight Properties");
  HelpName = "Spotlite";
  MenuIconIndex = resources::tb_Spotlight;
  ShapeType = ShapeEllipse;
  ShapeFillMode = FillSemiTransparent;
  ShapeFillColor = 0x000000;
  ShapeBorderWidth = 1;
  ShapeBorderColor = 0x000000;
}

}  // namespace tools::screen
