// TPPBlackTool: blacks out the running slide show (its B key), and back.
#pragma once
#include "tool/T_tool.h"

namespace tools::slideshow {

class TPPBlackTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TPPBlackTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void Execute() override;
};

}  // namespace tools::slideshow
