// TPowerpointTool: a command to the running slide show: go to a slide, the
// next, previous, first or last one, or end the show. The catalogue makes one
// prototype per command; only "Jump to slide" has its properties.
#pragma once
#include <cstdint>
#include <string>

#include "tool/T_tool.h"

namespace tools::slideshow {

class TPowerpointTool : public tool::TTool {
 public:
  static constexpr int LastCommand = 6;
  static constexpr int MaxSlideNum = 999;

  std::string_view ClassName() const override { return "TPowerpointTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void Configure() override;
  void Execute() override;

  std::uint8_t Command = 0;  // 0 none, 1 go to slide, 2 next, 3 previous, 4 first, 5 last, 6 end the show
  int SlideNum = 1;
  bool ResetAnimation = false;
};

// The command's name as the user reads it (translated); "None" outside 0..6.
std::string SlideCommandName(int command);

}  // namespace tools::slideshow
