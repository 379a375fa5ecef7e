// TWindowTool: a spotlight that follows the mouse: the screen is veiled or covered everywhere but inside the shape.
#pragma once
#include "tools/screen/t_shapewindow.h"

namespace tools::screen {

class TWindowTool : public TShapeWindowTool {
 public:
  std::string_view ClassName() const override { return "TWindowTool"; }
  void ApplySettings() override { ApplyVariant(VariantSpotlight); }
  void InitDefaults() override;
};

}  // namespace tools::screen
