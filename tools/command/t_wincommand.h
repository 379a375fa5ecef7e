// TWinCommandTool: a window command to the program the presenter works in:
// cut, copy, paste, close, document navigation, the next or previous window,
// help, the Start menu (each a key combination) and context help (a system
// command posted to the window).
#pragma once
#include <cstdint>

#include "tool/T_tool.h"

namespace tools::command {

class TWinCommandTool : public tool::TTool {
 public:
  static constexpr int LastCommand = 16;
  static constexpr int ContextHelpCommand = 15;
  static constexpr int MinimizeAllCommand = 9;

  std::string_view ClassName() const override { return "TWinCommandTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void ApplySettings() override;
  void Execute() override;

  std::uint8_t Command = 0;  // row of the window command table, 0..16
};

}  // namespace tools::command
