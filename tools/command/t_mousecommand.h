// TMouseCommandTool: a click or double click of the left, middle or right
// button at the pointer, in the program the presenter works in. A middle
// click or a middle or right double click that the profile binds to a tool
// runs that tool instead (the key sender's redirect).
#pragma once
#include <cstdint>

#include "tool/T_tool.h"

namespace tools::command {

class TMouseCommandTool : public tool::TTool {
 public:
  static constexpr int LastCommand = 5;

  std::string_view ClassName() const override { return "TMouseCommandTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void ApplySettings() override;
  void Execute() override;

  std::uint8_t Command = 0;  // row of the mouse command table, 0..5
};

}  // namespace tools::command
