// TPPWhiteTool: whitens the running slide show (its W key), and back.
#pragma once
#include "tool/T_tool.h"

namespace tools::slideshow {

class TPPWhiteTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TPPWhiteTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void Execute() override;
};

}  // namespace tools::slideshow
