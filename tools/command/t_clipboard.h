// TClipboardTool: puts a fixed text on the clipboard, ready to be pasted.
#pragma once
#include <string>

#include "tool/T_tool.h"

namespace tools::command {

class TClipboardTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TClipboardTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void UpdateDescription() override;
  void Configure() override;
  void Execute() override;

  std::string ClipText;
};

}  // namespace tools::command
