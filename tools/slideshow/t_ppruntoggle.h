// TPPRunToggleTool: ends the running slide show, or starts the show of the
// presentation open in the slide-show application.
#pragma once
#include "tool/T_tool.h"

namespace tools::slideshow {

class TPPRunToggleTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TPPRunToggleTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void Execute() override;
};

}  // namespace tools::slideshow
