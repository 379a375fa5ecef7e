// TKeyCommandTool: sends one of the predefined keys (page up and down, Enter,
// Esc, Delete, the arrows, the mail key) to the program the presenter works in.
// The catalogue makes one prototype per key, so each shows as a tool of its own.
#pragma once
#include <cstdint>

#include "tool/T_tool.h"

namespace tools::command {

class TKeyCommandTool : public tool::TTool {
 public:
  static constexpr int LastCommand = 9;

  std::string_view ClassName() const override { return "TKeyCommandTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void ApplySettings() override;
  void Execute() override;

  std::uint8_t Command = 0;  // row of the key command table, 0..9
};

}  // namespace tools::command
