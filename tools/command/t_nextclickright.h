// TNextClickRightTool: the next click of the primary button acts as a click of
// the other one. It swaps the buttons and leaves a flag in the shared hook
// block; the hook library swaps them back at the next left or right release.
// The swap is relative to the user's own setting, which the flag carries, so a
// left-handed user gets a left-handed mouse back. The catalogue does not offer
// the kind and the factory refuses its name.
#pragma once
#include "tool/T_tool.h"

namespace tools::command {

class TNextClickRightTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TNextClickRightTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void Execute() override;
};

}  // namespace tools::command
