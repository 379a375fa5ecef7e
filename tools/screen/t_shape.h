// TShapeTool: a geometric pointer shape.
// Its identity is all it has yet: its settings, properties dialog and
// behaviour arrive with the shape and spotlight tools.
#pragma once
#include "tools/screen/t_shapewindow.h"

namespace tools::screen {

class TShapeTool : public TShapeWindowTool {
 public:
  std::string_view ClassName() const override { return "TShapeTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
};

}  // namespace tools::screen
