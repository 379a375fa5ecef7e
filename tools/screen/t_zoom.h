// TZoomTool: magnifies part of the frozen screen to fill the whole screen.
// The auto styles magnify 2, 3 or 4 times around the cursor; the zoom window
// style magnifies a frame the presenter drags (an inverting dotted outline).
// With panning on, the magnified area follows the mouse; while zoomed the
// cursor is held where the source stays inside the screen.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "tool/T_tool.h"
#include "tools/screen/zoom_view.h"

namespace tools::screen {

// ZoomStyle values.
enum ZoomStyleValue : std::uint8_t { ZoomAuto2x = 0, ZoomAuto3x = 1, ZoomAuto4x = 2, ZoomWindow = 3 };

class TZoomTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TZoomTool"; }
  tool::ToolPtr Clone() const override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void Configure() override;
  void Start() override;
  void Stop() override;
  void MouseDown(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseUp(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseMove(tool::ShiftState s, int x, int y) override;
  void ApplySettings() override;
  void InitDefaults() override;

  // ---- settings ----
  std::uint8_t ZoomStyle = ZoomAuto2x;
  bool Proportional = true;
  bool PanEnabled = true;
  bool ZoomAtOnce = true;

  // ---- while running ----
  bool Zoomed = false;
  ZoomSourceSize ZoomSize;
  platform::Rect ZoomFrame;  // client coordinates; right and bottom are the dragged corner

 private:
  bool AutoStyle() const { return ZoomStyle != ZoomWindow; }
  platform::Point Origin() const { return {ScreenRect.left, ScreenRect.top}; }
  void SetCursor(std::int16_t id);
  void ClipToZoom();
  // Shows the source around (x, y) magnified over the whole window.
  void ZoomAt(int x, int y);
  // The frame's outline, drawn or erased (it inverts).
  void ToggleFrame();

  bool dragging_ = false;
  platform::Rect shownSource_;  // what the window shows magnified; empty: the frozen screen
};

}  // namespace tools::screen
