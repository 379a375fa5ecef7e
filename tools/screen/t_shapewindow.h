// TShapeWindowTool: the spotlight and the shape pointers. A shape follows the
// mouse over a frozen picture of the screen (its bottom-right pixel at the
// pointer, the pointer itself hidden): the spotlight veils or covers
// everything but the shape, the pointers put a filled or outlined shape over
// the screen and stamp copies of it with a click (the Powerpointer and the
// Powershape also onto the running slide). A left press (spotlight) or a
// 500 ms hold (pointers) resizes it from its fixed top-left corner. The four
// kinds share their settings, their dialog and their drawing.
#pragma once
#include <cstdint>

#include "tool/T_tool.h"
#include "tools/screen/shape_frame.h"

namespace tools::screen {

class TShapeWindowTool : public tool::TTool {
 public:
  tool::ToolPtr Clone() const override;
  void SaveSettings(store::TXRLIniFile&) override;
  void LoadSettings(store::TXRLIniFile&) override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void Configure() override;
  void Start() override;
  void Stop() override;
  void PickColor(tool::TColor c) override;
  void MouseEnter() override {}
  void MouseLeave() override;
  void Click(tool::MouseButton b, int x, int y) override;
  void LongPress(tool::MouseButton b, int x, int y) override;
  void MouseDown(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseUp(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseMove(tool::ShiftState s, int x, int y) override;
  void ApplySettings() override;
  void InitDefaults() override;

  // ---- settings, in declaration order ----
  std::uint8_t ShapeVariant = VariantSpotlight;  // always the kind's own (ApplySettings)
  std::uint8_t ShapeFillMode = FillSemiTransparent;
  tool::TColor ShapeFillColor = 0x0000FF;  // the spotlight's veil, the pointers' fill
  int ShapeBorderWidth = 1;                // 0 = no outline
  tool::TColor ShapeBorderColor = 0x000000;
  std::uint8_t ShapeType = 2;
  int PowerShapeIndex = 0;
  int EndRight = 0, EndBottom = 0;  // the shape's bottom-right corner when the tool last stopped
  int ShapeHeight = 40, ShapeWidth = 40;
  bool KeepImage = false;  // geometric pointer: stamps stay on the screen after the tool ends

  bool KeepSquare = false;  // a circle keeps width = height (derived)

  static constexpr int MaxBorderWidth = 100;
  // A colour value the profile may hold that means "not given".
  static constexpr int AbsentColor = 2147483647;

  // The look of the frames, from the settings.
  ShapeLook Look() const;
  // While running: the shape as last drawn (tool-window coordinates).
  const ShapeFrame& Frame() const { return frame_; }
  bool Resizing() const { return resizing_; }

 protected:
  // The kind's own variant, forced by ApplySettings.
  void ApplyVariant(int variant);

 private:
  void PrepareImages();
  void DrawShapeAt(int x, int y, ShapeFrame::Step step);
  void MoveShapeTo(int x, int y) { DrawShapeAt(x, y, {}); }
  void ResizeShapeTo(int x, int y);
  void SetCursorAt(int x, int y);
  bool IsPointer() const { return ShapeVariant != VariantSpotlight; }
  // The minimum side: a border on both sides and a pixel of shape between.
  int MinimumSide() const { return 2 * ShapeBorderWidth + 2; }

  ShapeFrame frame_;
  bool resizing_ = false;
};

// A new tool of the kind a variant names (0 spotlight .. 3 Powershape).
tool::ToolPtr MakeShapeTool(int variant);

}  // namespace tools::screen
