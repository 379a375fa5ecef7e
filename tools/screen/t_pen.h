// TPenTool: writing over a frozen picture of the screen. One class, three
// kinds chosen by the settings: the pen (opaque ink), the highlighter (ink
// that only darkens: each pixel becomes itself AND the ink colour, so text
// beneath stays readable) and the Powerpen (a pen whose strokes also become
// polylines on the running slide). Strokes are freehand or snapped to
// horizontal and vertical segments, drawn while the left button is held or
// between two clicks ("Easy Draw"); the right button held while moving puts
// the starting picture back around the pointer. The ink goes into the
// window's picture, so it survives any repaint of the window.
#pragma once
#include <cstdint>

#include "tool/T_tool.h"
#include "tools/screen/pen_stroke.h"

namespace tools::screen {

class TPenTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TPenTool"; }
  tool::ToolPtr Clone() const override;
  void SaveSettings(store::TXRLIniFile&) override;
  void LoadSettings(store::TXRLIniFile&) override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void UpdateDescription() override;
  void RegisterTexts() override;
  void Configure() override;
  void Start() override;
  void Execute() override {}
  void Stop() override;
  void PickColor(tool::TColor c) override;
  void PickWidth(int w) override;
  void LongPress(tool::MouseButton, int, int) override {}  // a held button is nothing special
  void MouseDown(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseUp(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseMove(tool::ShiftState s, int x, int y) override;
  void KeyDown(std::uint16_t& key, tool::ShiftState s) override;
  void ApplySettings() override;
  void InitDefaults() override;
  tool::TColor GetPenColor() override { return InkColor; }
  int GetPenWidth() override { return InkWidth; }

  // ---- settings, in declaration order ----
  tool::TColor InkColor = 0x0000FF;  // red
  int InkWidth = 5;
  bool Straight = false;   // strokes are horizontal and vertical segments
  bool Highlight = false;  // highlighter ink
  bool KeepImage = false;  // the ink stays on the screen after the tool ends
  std::uint16_t IdleCursor = 1, DrawCursor = 9;  // derived
  bool PowerPen = false;    // strokes also go onto the slide
  std::uint8_t EasyDraw = 0;  // 0: draw while the left button is held; 1: from one click to the next

  static constexpr int MaxInkWidth = 100;
  static constexpr int AbsentColor = 2147483647;
  // The colour the icon lists treat as transparent; ink of it is nudged off.
  static constexpr tool::TColor MaskColorOfPictures = 0x008080;
  // The two inks a key press swaps between.
  static constexpr tool::TColor Red = 0x0000FF, Yellow = 0x00FFFF;

  // While running: the stroke being drawn.
  bool Drawing() const { return drawing_; }
  const StrokePoints& Stroke() const { return stroke_; }

 private:
  void ApplyPen();
  void LineTo(gfx::Point p);
  void SnapStraight();
  void FinishStroke();

  bool drawing_ = false;
  StraightRule rule_;
  StrokePoints stroke_;
  gfx::Point position_;  // the drawing position
  // The previous move, to drop repeats.
  bool moved_ = false;
  gfx::Point lastMove_;
  tool::ShiftState lastShift_;
};

}  // namespace tools::screen
