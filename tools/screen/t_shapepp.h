// TShapeppTool: the Powerpointer: a geometric pointer whose stamps are also added to the running slide.
#pragma once
#include "tools/screen/t_shapewindow.h"

namespace tools::screen {

class TShapeppTool : public TShapeWindowTool {
 public:
  std::string_view ClassName() const override { return "TShapeppTool"; }
  void ApplySettings() override { ApplyVariant(VariantPowerpointer); }
  void InitDefaults() override;
};

}  // namespace tools::screen
