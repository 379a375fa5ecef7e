// TPowerShapeTool: the Powershape: a dotted frame with a slide-show AutoShape's icon marks where a click adds that AutoShape to the running slide.
#pragma once
#include "tools/screen/t_shapewindow.h"

namespace tools::screen {

class TPowerShapeTool : public TShapeWindowTool {
 public:
  std::string_view ClassName() const override { return "TPowerShapeTool"; }
  void ApplySettings() override { ApplyVariant(VariantPowershape); }
  void InitDefaults() override;
};

}  // namespace tools::screen
