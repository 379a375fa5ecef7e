// TShapeTool: the geometric pointer: a filled or outlined shape (an arrow by default) that moves over the screen and is stamped with a click.
#pragma once
#include "tools/screen/t_shapewindow.h"

namespace tools::screen {

class TShapeTool : public TShapeWindowTool {
 public:
  std::string_view ClassName() const override { return "TShapeTool"; }
  void ApplySettings() override { ApplyVariant(VariantPointer); }
  void InitDefaults() override;
};

}  // namespace tools::screen
