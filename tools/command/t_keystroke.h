// TKeystrokeTool: sends a key of the user's choice (a row of KeyTable) with
// the modifiers held around it. Its icon shows the key and the modifiers.
#pragma once
#include <cstdint>

#include "tool/T_tool.h"

namespace tools::command {

class TKeystrokeTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TKeystrokeTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void Configure() override;
  void Execute() override;

  int KeyIndex = 0;            // row of KeyTable; 0..255 kept, 0..78 meaningful
  std::uint8_t Modifiers = 3;  // ModifierFlags: Shift and Ctrl
};

}  // namespace tools::command
