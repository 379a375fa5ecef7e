// TPenTool: pen and highlighter strokes over a frozen screen.
// It holds the settings the catalogue presets; its other settings, its
// properties dialog and its behaviour arrive with the pen and highlighter.
#pragma once
#include "tool/T_tool.h"

namespace tools::screen {

class TPenTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TPenTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void ApplySettings() override;
  void UpdateDescription() override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void RegisterTexts() override;

  tool::TColor InkColor = 0x0000FF;  // stroke colour, red
  int InkWidth = 5;  // stroke width in pixels
  bool Highlight = false;  // highlighter (transparent ink)
  bool PowerPen = false;  // strokes also go onto the slide

  // The colour the icon lists treat as transparent; ink of it is nudged off.
  static constexpr tool::TColor MaskColorOfPictures = 0x008080;
};

}  // namespace tools::screen
