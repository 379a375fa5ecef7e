// TBlankTool ("Hide and Reveal"): covers the screen with a colour, a picture
// or a shaded copy of the screen, and uncovers it as the presenter moves the
// mouse in one direction (moving back covers it again), so that a slide is
// revealed line by line.
#pragma once
#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tool/T_tool.h"
#include "tools/screen/reveal_cover.h"

namespace tools::screen {

class TBlankTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TBlankTool"; }
  tool::ToolPtr Clone() const override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void Configure() override;
  void Start() override;
  void Stop() override;
  void PickColor(tool::TColor c) override;
  void MouseMove(tool::ShiftState s, int x, int y) override;
  void ApplySettings() override;
  void InitDefaults() override;

  // ---- settings ----
  std::uint8_t CoverStyle = CoverColorStyle;
  std::uint8_t RevealDirection = RevealDown;
  tool::TColor CoverColor = 0x000000;
  std::string CoverPicture;
  int PictureFit = FitCenter;

  // ---- while running ----
  platform::Rect CoveredRect;  // the part of the screen the cover holds now
  enum class CoverUpdate { Start, ColorChange, Move };
  void UpdateCover(CoverUpdate mode, int x = 0, int y = 0);
  // What this activation shows: the settings, or a black colour cover when
  // the cover could not be prepared (the settings stay as they are).
  std::uint8_t ShownStyle() const { return shownStyle_; }
  tool::TColor ShownColor() const { return shownColor_; }

 private:
  // The cover image of the picture and shade styles; false when it cannot be made.
  bool PrepareCover();
  void PaintCover(platform::Rect area);
  void Reveal(platform::Rect area);

  std::uint8_t shownStyle_ = CoverColorStyle;
  tool::TColor shownColor_ = 0;
};

}  // namespace tools::screen
