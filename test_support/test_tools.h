// Tool kinds for the core's tests: they record what the core asked of them.
#pragma once
#include <string>
#include <vector>

#include "tool/T_tool.h"
#include "store/XRLIniFile.h"

namespace test_support {

std::vector<std::string>& ToolLog();

// A screen-tool-like kind: becomes the active tool and logs its lifecycle.
class TLogTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TLogTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override { KindName = "Log"; }
  void Execute() override { ToolLog().push_back("execute " + UCap); }
  void Start() override {
    ToolLog().push_back("start " + UCap);
    if (endInStart) Deactivate();
  }
  void Stop() override { ToolLog().push_back("stop " + UCap); }
  void Tick() override { ++ticks; }
  void HiResTick() override { ToolLog().push_back("hires " + UCap); }
  void LockedMove(int dx, int dy) override {
    ToolLog().push_back("locked " + std::to_string(dx) + "," + std::to_string(dy) + " " + UCap);
  }
  void RelativeMove(int dx, int dy) override {
    ToolLog().push_back("relative " + std::to_string(dx) + "," + std::to_string(dy) + " " + UCap);
  }
  void SaveSettings(store::TXRLIniFile&) override;
  void LoadSettings(store::TXRLIniFile&) override;

  bool endInStart = false;
  int ticks = 0;
  // Settings that exercise the persistence helpers.
  std::uint8_t mode = 1;
  int size = 10;
  int color = 0x112233;
  bool flag = false;
  std::string text = "abc";
  tool::ToolFont font;
};

// A screen tool that draws: a left press stamps a square of its ink colour
// (twice its width across) at the pointer, a move with the left button held
// draws a line; its window, close mode and palette settings are the test's to
// set. It logs every event the tool window routes to it as "ink EVENT ...".
class TInkTool : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TInkTool"; }
  tool::ToolPtr Clone() const override;
  void InitDefaults() override;
  void Start() override;
  void Stop() override;
  void PickColor(tool::TColor c) override;
  void PickWidth(int w) override;
  void DoubleClick() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Click(tool::MouseButton b, int x, int y) override;
  void LongPress(tool::MouseButton b, int x, int y) override;
  void RightDrag(tool::MouseButton b, int x, int y) override;
  void MouseDown(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseUp(tool::MouseButton b, tool::ShiftState s, int x, int y) override;
  void MouseMove(tool::ShiftState s, int x, int y) override;
  void KeyDown(std::uint16_t& key, tool::ShiftState s) override;
  void KeyUp(std::uint16_t& key, tool::ShiftState s) override;
  void MouseWheel(tool::ShiftState s, int delta, platform::Point at, bool& handled) override;
  void WheelDown(tool::ShiftState s, platform::Point at, bool& handled) override;
  void WheelUp(tool::ShiftState s, platform::Point at, bool& handled) override;
  tool::TColor GetPenColor() override { return ink; }
  int GetPenWidth() override { return width; }

  tool::TColor ink = 0x0000FF;
  int width = 4;
  // Stamps this square into the window at Start (when not empty).
  platform::Rect startStamp;

 private:
  void Stamp(int x, int y);
  platform::Point last_;
};

// "left", "right", "middle"
std::string ButtonName(tool::MouseButton b);

void RegisterTestKinds();  // TLogTool, TInkTool, and stand-ins for the two fixed tools

}  // namespace test_support
